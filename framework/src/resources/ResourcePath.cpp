/*
 * Splits and normalises resource paths as plain text, without touching the file system. The
 * splitting methods first turn backslashes into slashes, so both spellings of a path give the same
 * parts. Case is left alone except by Lower.
 */
#include "framework/resources/ResourcePath.h"

#include <algorithm>
#include <cctype>

namespace framework {
namespace {
// tolower is undefined for negative values other than EOF, and a plain char may be negative, so
// the cast comes first.
char LowerChar(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The file name part of an already normalised path.
std::string_view FileName(std::string_view path) {
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
}  // namespace

std::string ResourcePath::Normalized(std::string_view path) {
    std::string normalized(path);
    std::replace(normalized.begin(), normalized.end(), '\\', '/');
    return normalized;
}

std::string ResourcePath::Folder(std::string_view path) {
    std::string normalized = Normalized(path);
    size_t slash = normalized.rfind('/');
    return slash == std::string::npos ? std::string() : normalized.substr(0, slash);
}

std::string ResourcePath::FileNameWithoutExtension(std::string_view path) {
    std::string normalized = Normalized(path);
    // The view points into normalized, so the result is copied out before that string goes.
    std::string_view name = FileName(normalized);
    size_t dot = name.rfind('.');
    // A leading dot names a hidden file rather than starting an extension.
    if (dot == std::string_view::npos || dot == 0) return std::string(name);
    return std::string(name.substr(0, dot));
}

std::string ResourcePath::Extension(std::string_view path) {
    std::string normalized = Normalized(path);
    std::string_view name = FileName(normalized);
    size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return {};
    // The dot stays in the result: "art/star.old.png" gives ".png".
    return std::string(name.substr(dot));
}

std::string ResourcePath::WithoutExtension(std::string_view path) {
    std::string folder = Folder(path);
    std::string name = FileNameWithoutExtension(path);
    // For "art\star.png" the folder is "art" and the name "star", giving "art/star"; a bare
    // "star.png" gives "star" without a slash.
    return folder.empty() ? name : folder + "/" + name;
}

std::string ResourcePath::Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), LowerChar);
    return lower;
}

bool ResourcePath::StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // Keeps the index into text within range below; an empty prefix matches every text.
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (LowerChar(text[i]) != LowerChar(prefix[i])) return false;
    }
    return true;
}

}  // namespace framework

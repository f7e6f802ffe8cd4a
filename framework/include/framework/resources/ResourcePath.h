#pragma once

#include <string>
#include <string_view>

namespace framework {

// Resource paths as the loaders take them apart: always "/"-separated, the folder part, the
// file name with and without its extension.
class ResourcePath {
public:
    // Every "\" turned into "/".
    static std::string Normalized(std::string_view path);
    // "Graphics/Common/star.png" -> "Graphics/Common"; empty without a folder.
    static std::string Folder(std::string_view path);
    // "Graphics/Common/star.png" -> "star"; only the last extension goes ("a.b.png" -> "a.b").
    static std::string FileNameWithoutExtension(std::string_view path);
    // "Graphics/Common/star.png" -> ".png" (as written); empty without an extension.
    static std::string Extension(std::string_view path);
    // The folder, "/" and the file name without extension; just the name without a folder.
    static std::string WithoutExtension(std::string_view path);
    static std::string Lower(std::string_view text);
    // Whether `text` starts with `prefix`, ignoring ASCII case.
    static bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);
};

}  // namespace framework

/*
 * Reads whole files into memory through SDL, checking the size against the caller's limit before
 * allocating. ReadAll and Exists open files the same way, so a file that cannot be opened counts
 * as absent.
 */
#include "engine/platform/FileReader.h"

#include <SDL.h>

#include <system_error>

#include "engine/core/Format.h"

namespace engine {
namespace {

SDL_RWops* OpenForReading(const std::filesystem::path& file) {
    std::error_code error;
    // Some platforms let a directory be opened like a file. The error code keeps the check from
    // throwing; if it fails, the open decides.
    if (std::filesystem::is_directory(file, error)) return nullptr;
    return SDL_RWFromFile(file.string().c_str(), "rb");
}

void Explain(std::string* problem, std::string why) {
    if (problem) *problem = std::move(why);
}

}  // namespace

std::optional<std::vector<uint8_t>> FileReader::ReadAll(const std::filesystem::path& file,
                                                        uint64_t maxBytes, std::string* problem) {
    SDL_RWops* stream = OpenForReading(file);
    if (!stream) {
        Explain(problem, Format("cannot open '{0}'", file.string()));
        return std::nullopt;
    }
    Sint64 size = SDL_RWsize(stream);
    // The sign is tested before the cast, because -1 would become the largest uint64_t.
    if (size < 0 || static_cast<uint64_t>(size) > maxBytes) {
        SDL_RWclose(stream);
        Explain(problem, Format("'{0}' has the wrong size ({1} bytes, at most {2} expected)",
                                file.string(), size, maxBytes));
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // An empty file is a success and gives an empty vector, not nullopt.
    size_t read = bytes.empty() ? 0 : SDL_RWread(stream, bytes.data(), 1, bytes.size());
    SDL_RWclose(stream);
    if (read != bytes.size()) {
        Explain(problem, Format("'{0}' could not be read to its end", file.string()));
        return std::nullopt;
    }
    return bytes;
}

bool FileReader::Exists(const std::filesystem::path& file) {
    SDL_RWops* stream = OpenForReading(file);
    if (!stream) return false;
    SDL_RWclose(stream);
    return true;
}

}  // namespace engine

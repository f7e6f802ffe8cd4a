#include "engine/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileReader.h"

namespace engine {
namespace {
// File names in order of preference; each later face fills the gaps of the ones before it.
constexpr const char* kFaceFiles[] = {
    "Comfortaa-Bold.ttf",     // rounded and friendly: Latin, Cyrillic, Greek
    "NotoSans-Bold.ttf",      // Latin, Cyrillic, Greek, Vietnamese
    "NotoSansThai-Bold.ttf",  // Thai
    "NotoSansCJK-Bold.ttc",   // Chinese, Japanese, Korean
    "DejaVuSans-Bold.ttf",    // symbols the others lack
};
// Many sizes can be asked for while texts animate; past this many open fonts all are closed.
constexpr size_t kMaxOpenFonts = 48;

// The system's font folders (desktop Linux, Android).
const char* const kSystemFontFolders[] = {"/usr/share/fonts", "/system/fonts"};

// Fonts shipped with the game sit directly in Resources/Fonts; they are opened through SDL,
// which also reaches into an Android package, where no folder can be listed.
bool ShippedFontExists(const std::filesystem::path& file) { return FileReader::Exists(file); }

// Walks a folder once, noting where each wanted file name is.
void NoteFontFiles(const std::filesystem::path& folder,
                   std::map<std::string, std::filesystem::path>& found) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return;
    auto options = std::filesystem::directory_options::skip_permission_denied;
    for (std::filesystem::recursive_directory_iterator it(folder, options, error), end;
         !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        for (const char* wanted : kFaceFiles) {
            if (name == wanted && !found.count(name)) found[name] = it->path();
        }
    }
}
}  // namespace

FontLibrary::FontLibrary() { FindFaces(); }

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : open_) TTF_CloseFont(font);
}

void FontLibrary::FindFaces() {
    std::map<std::string, std::filesystem::path> found;
    std::filesystem::path resources = Application::ResourcesPath();
    if (!resources.empty()) {
        for (const char* file : kFaceFiles) {
            std::filesystem::path shipped = resources / "Fonts" / file;
            if (ShippedFontExists(shipped)) found[file] = shipped;
        }
    }
    for (const char* folder : kSystemFontFolders) NoteFontFiles(folder, found);
    for (const char* file : kFaceFiles) {
        if (auto it = found.find(file); it != found.end()) faces_.push_back(it->second);
    }
    if (faces_.empty()) {
        Log::Error("No font found (looked for Comfortaa or Noto Sans); text will not be drawn");
    }
}

void FontLibrary::Trim() {
    if (open_.size() < kMaxOpenFonts) return;
    for (auto& [key, font] : open_) TTF_CloseFont(font);
    open_.clear();
}

TTF_Font* FontLibrary::Font(size_t face, int pixelSize) {
    if (face >= faces_.size()) return nullptr;
    auto key = std::make_pair(face, pixelSize);
    if (auto found = open_.find(key); found != open_.end()) return found->second;
    // Of a font collection (.ttc) the first face is taken; each covers the same scripts.
    TTF_Font* font = TTF_OpenFont(faces_[face].string().c_str(), pixelSize);
    if (!font) {
        Log::Warning("Font '{0}' cannot be opened: {1}", faces_[face].string(), TTF_GetError());
    }
    // A face that fails stays recorded as null, so it is not retried on every text.
    open_[key] = font;
    return font;
}

size_t FontLibrary::FaceFor(char32_t character, int pixelSize) {
    for (size_t face = 0; face < faces_.size(); ++face) {
        TTF_Font* font = Font(face, pixelSize);
        if (font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(character))) return face;
    }
    return 0;
}

}  // namespace engine

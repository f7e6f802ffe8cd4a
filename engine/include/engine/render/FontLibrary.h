#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The fonts text is drawn with: a chain of faces, first choice first, each later one covering
// scripts the earlier ones lack (Latin and Cyrillic in a rounded face, then Thai, then CJK).
// Fonts are looked for in the game's Resources/Fonts folder, then in the system's font folders.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // How many faces were found; 0 means no text can be drawn (logged once).
    size_t FaceCount() const { return faces_.size(); }
    const std::filesystem::path& FacePath(size_t face) const { return faces_[face]; }
    // The face at a pixel size, opened on first use; nullptr when it cannot be opened.
    TTF_Font* Font(size_t face, int pixelSize);
    // Closes every font when too many sizes are open. Call it only where no font pointer
    // handed out earlier is still in use.
    void Trim();
    // The first face that has a glyph for the character (0 when none has it).
    size_t FaceFor(char32_t character, int pixelSize);

private:
    void FindFaces();

    std::vector<std::filesystem::path> faces_;
    std::map<std::pair<size_t, int>, TTF_Font*> open_;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/render/Texture.h"

namespace library {

// What a loader got from an address: its text and, for a picture, the decoded image.
class LoaderData {
public:
    LoaderData(std::string text, std::shared_ptr<engine::Texture> texture)
        : text(std::move(text)), texture(std::move(texture)) {}

    const std::string& Text() const { return text; }
    const std::shared_ptr<engine::Texture>& Texture() const { return texture; }

private:
    std::string text;
    std::shared_ptr<engine::Texture> texture;
};

}  // namespace library

#pragma once

namespace framework {

// How a texture is sampled beyond its edges, numbered as the import settings number it.
enum class TextureWrapMode { Repeat = 0, Clamp = 1 };

}  // namespace framework

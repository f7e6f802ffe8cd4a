#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "framework/localization/IPictureFields.h"
#include "framework/resources/AssetToLoad.h"
#include "framework/resources/ObjectToAttach.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace framework {

// Puts loaded pictures into the named picture fields of components (IPictureFields) and takes
// them out again. A component without such a field is logged and left alone.
class ReflectionLoader {
public:
    // A texture field gets the asset's texture; a sprite field the sprite named by SpriteName
    // (none when no sprite has that name); collections only at the flagged positions.
    static void SetImageWithReflection(const ObjectToAttach& objectToAttach,
                                       const AssetToLoad& asset);
    // Empties the field (for collections, the flagged positions).
    static void ResetImageWithReflection(const ObjectToAttach& objectToAttach);
    // For a collection of T: one shorter than the flags is replaced by one of the flags' length,
    // all empty (the old elements are not kept); then every flagged element becomes `image`.
    // Other elements are left as they are, so several targets can fill one collection.
    template <class T>
    static void LoadArrayOfImages(const PictureField& field, const ObjectToAttach& objectToAttach,
                                  const std::shared_ptr<T>& image);
    // The first sprite called `spriteName` among those the global loader extracts from the
    // asset's picture; nullptr when there is none.
    static std::shared_ptr<engine::Sprite> SpriteOf(const AssetToLoad& asset,
                                                    const std::string& spriteName);

private:
    static PictureField FindField(const ObjectToAttach& objectToAttach);
};

template <class T>
void ReflectionLoader::LoadArrayOfImages(const PictureField& field,
                                         const ObjectToAttach& objectToAttach,
                                         const std::shared_ptr<T>& image) {
    auto* const* collection = std::get_if<std::vector<std::shared_ptr<T>>*>(&field);
    if (!collection || !*collection) return;
    std::vector<std::shared_ptr<T>>& elements = **collection;
    const std::vector<bool>& positions = objectToAttach.PositionsInCollection;
    if (elements.size() < positions.size()) {
        elements = std::vector<std::shared_ptr<T>>(positions.size());
    }
    for (size_t i = 0; i < positions.size(); ++i) {
        if (positions[i]) elements[i] = image;
    }
}

}  // namespace framework

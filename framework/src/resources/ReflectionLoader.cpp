/*
 * Writes a loaded picture, or null, into a field that a component hands out by name. FindField
 * turns every failure into an empty variant, so the direct writes find no pointer in it and leave
 * the component alone. Textures go in as loaded, while sprites are first cut by the current
 * resource loader and chosen by name. Setting and resetting share the same lookup.
 */
#include "framework/resources/ReflectionLoader.h"

#include <algorithm>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "framework/application/EntryPointBase.h"
#include "framework/resources/ResourcesLoaderBase.h"

namespace framework {
namespace {
using SpritePointer = std::shared_ptr<engine::Sprite>;
using TexturePointer = std::shared_ptr<engine::Texture>;

// monostate, or a null pointer a component handed out by mistake.
bool IsNoField(const PictureField& field) {
    return std::visit(
        [](auto pointer) {
            // The monostate alternative is not a pointer and lands in the else branch, so it
            // counts as no field.
            if constexpr (std::is_pointer_v<decltype(pointer)>) return pointer == nullptr;
            else return true;
        },
        field);
}

bool HoldsSprites(const PictureField& field) {
    return std::holds_alternative<SpritePointer*>(field) ||
           std::holds_alternative<std::vector<SpritePointer>*>(field);
}
}  // namespace

PictureField ReflectionLoader::FindField(const ObjectToAttach& objectToAttach) {
    engine::Component* component = objectToAttach.Component.Get();
    if (!component) {
        engine::Log::Warning("Loader settings: the component for the field '{0}' is missing",
                             objectToAttach.FieldName);
        return {};
    }
    // A component that does not implement IPictureFields gives null here and is reported just like
    // one that lacks the field.
    auto* fields = dynamic_cast<IPictureFields*>(component);
    PictureField field =
        fields ? fields->FindPictureField(objectToAttach.FieldName) : PictureField{};
    if (IsNoField(field)) {
        engine::Log::Warning("Loader settings: a component of '{0}' has no picture field '{1}'",
                             component->GetGameObject()->Name(), objectToAttach.FieldName);
        return {};
    }
    return field;
}

std::shared_ptr<engine::Sprite> ReflectionLoader::SpriteOf(const AssetToLoad& asset,
                                                           const std::string& spriteName) {
    ResourcesLoaderBase* loader = EntryPointBase::ResourcesLoader();
    if (!loader) {
        engine::Log::Error("Loader settings: no resource loader to cut '{0}'", asset.Path);
        return nullptr;
    }
    auto sprites = loader->ExtractSprites(asset.Path, asset.LoadedTexture);
    // Null entries are skipped, the first match wins, and an unknown name ends as null without a
    // message.
    auto found = std::find_if(sprites.begin(), sprites.end(), [&](const SpritePointer& sprite) {
        return sprite && sprite->Name() == spriteName;
    });
    return found == sprites.end() ? nullptr : *found;
}

void ReflectionLoader::SetImageWithReflection(const ObjectToAttach& objectToAttach,
                                              const AssetToLoad& asset) {
    PictureField field = FindField(objectToAttach);
    // get_if points at the variant's alternative, which itself points at the component's field,
    // hence the double dereference.
    if (auto* const* texture = std::get_if<TexturePointer*>(&field))
        **texture = asset.LoadedTexture;
    LoadArrayOfImages<engine::Texture>(field, objectToAttach, asset.LoadedTexture);
    // Cutting asks the loader for the whole sheet, so texture fields leave before it.
    if (!HoldsSprites(field)) return;
    SpritePointer sprite = SpriteOf(asset, objectToAttach.SpriteName);
    // A sprite name that was not found writes null over the old sprite.
    if (auto* const* single = std::get_if<SpritePointer*>(&field)) **single = sprite;
    LoadArrayOfImages<engine::Sprite>(field, objectToAttach, sprite);
}

void ReflectionLoader::ResetImageWithReflection(const ObjectToAttach& objectToAttach) {
    // The variant holds one alternative, so at most one of the two direct writes runs.
    PictureField field = FindField(objectToAttach);
    if (auto* const* texture = std::get_if<TexturePointer*>(&field)) **texture = nullptr;
    if (auto* const* sprite = std::get_if<SpritePointer*>(&field)) **sprite = nullptr;
    LoadArrayOfImages<engine::Texture>(field, objectToAttach, nullptr);
    LoadArrayOfImages<engine::Sprite>(field, objectToAttach, nullptr);
}

}  // namespace framework

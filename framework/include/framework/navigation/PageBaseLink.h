#pragma once

#include <string>

namespace framework {

// Marker of anything that names a page.
struct IPageBaseLink {
    virtual ~IPageBaseLink() = default;
};

// Names a page: the scene that holds it, and an identity.
struct PageBaseLink : IPageBaseLink {
    std::string SceneTitle;  // for people; the code does not read it
    std::string SceneName;
    std::string SceneGuid;  // two links are the same page when these are equal

    PageBaseLink() = default;
    PageBaseLink(std::string title, std::string sceneName, std::string guid)
        : SceneTitle(std::move(title)),
          SceneName(std::move(sceneName)),
          SceneGuid(std::move(guid)) {}
    bool SamePage(const PageBaseLink& other) const { return SceneGuid == other.SceneGuid; }
};

}  // namespace framework

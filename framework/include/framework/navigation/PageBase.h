#pragma once

#include "framework/navigation/NavigationControl.h"
#include "framework/navigation/PageBaseLink.h"

namespace framework {

// A page that knows its own link.
class PageBase : public NavigationControl {
public:
    framework::PageBaseLink PageBaseLink;
    const framework::PageBaseLink& GetLink() const { return PageBaseLink; }
};

}  // namespace framework

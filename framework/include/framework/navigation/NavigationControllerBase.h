#pragma once

#include <any>
#include <vector>

#include "framework/application/EntryPointBase.h"
#include "framework/navigation/PageBaseLink.h"

namespace framework {

class NavigationControl;

// Moves between pages and keeps the history. The history belongs to the
// process, not to one controller object.
class NavigationControllerBase {
public:
    // The history, oldest first, and the position of the current page in it.
    static std::vector<PageBaseLink> Pages;
    static int CurrentPageIndex;

    explicit NavigationControllerBase(PageBaseLink startPage)
        : _startPageLink(std::move(startPage)) {}
    virtual ~NavigationControllerBase() = default;

    virtual NavigationControl* ActivPage() = 0;
    virtual bool CanGoBack() = 0;
    virtual void NavitageTo(const PageBaseLink& nextPage) { NavitageTo(nextPage, std::any()); }
    virtual void NavitageTo(const PageBaseLink& nextPage, const std::any& newPageArgs) = 0;
    virtual void NavitageTo(const PageBaseLink& nextPage, const std::any& newPageArgs,
                            LoadPage /*ignored*/) {
        NavitageTo(nextPage, newPageArgs);
    }
    virtual void GoBack() { GoBack(std::any()); }
    virtual void QuitApplication();
    virtual void RunStartPage();
    virtual void GoToStartPage() = 0;
    virtual void GoToStartPage(LoadPage /*ignored*/) { GoToStartPage(); }
    virtual void GoBack(const std::any& prevPageArgs) = 0;
    virtual void GoBack(const std::any& prevPageArgs, LoadPage /*ignored*/) {
        GoBack(prevPageArgs);
    }

    void InitStartPage(NavigationControl* startPage);
    // Empties the process-wide history (a new application run, or a test).
    static void ResetHistory();

protected:
    PageBaseLink _startPageLink;
};

}  // namespace framework

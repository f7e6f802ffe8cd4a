/*
 * Holds the page history and the default start-page calls shared by navigation controllers. The
 * history is static, so it outlasts a controller; NavigationController appends its start page
 * without clearing, so it expects ResetHistory to have emptied any earlier entries.
 */
#include "framework/navigation/NavigationControllerBase.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "framework/navigation/NavigationControl.h"

namespace framework {

std::vector<PageBaseLink> NavigationControllerBase::Pages;
int NavigationControllerBase::CurrentPageIndex = 0;

void NavigationControllerBase::QuitApplication() {
    engine::Log::Info("quit");
    engine::Application::Quit();
}

void NavigationControllerBase::RunStartPage() {
    if (NavigationControl* page = ActivPage()) page->OnNavigatedToCompleted();
}

void NavigationControllerBase::InitStartPage(NavigationControl* startPage) {
    if (startPage) startPage->OnNavigatedTo(std::any());
}

void NavigationControllerBase::ResetHistory() {
    Pages.clear();
    CurrentPageIndex = 0;
}

}  // namespace framework

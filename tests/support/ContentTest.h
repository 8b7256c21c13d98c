#pragma once

#include "services/CCBFileController.h"
#include "services/LanguageController.h"
#include "services/TextManager.h"
#include "stage/FileSearch.h"
#include "tests/support/FakeHost.h"
#include "tests/support/StageTest.h"
#include "widget/NodeTypes.h"

namespace pennant {

/// A stage on a fake host with the built assets, as after the resource download. The language is English.
class ContentTest : public StageTest {
protected:
    ContentTest() {
        const auto bin = std::filesystem::canonical("/proc/self/exe").parent_path();
        FileSearch::GetInstance()->setFolders(bin / "package", bin / "unpacked");
        registerWidgetTypes(CCBFileController::GetInstance()->library());
        useLanguage("EN");
    }

    static void useLanguage(const std::string& code) {
        LanguageController::setCurrentLanguage(code);
        TextManager* texts = TextManager::GetInstance();
        texts->createPackagingTextNode();
        texts->createSeverTextNode();
        texts->createLiveSeverTextNode();
    }

    FakeHost fake;
};

}  // namespace pennant

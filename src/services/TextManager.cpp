/*
 * Loads each language pack as a tree of labels and finds a text by the tags in that tree. The free
 * functions read the labels through the shared TextManager and return copies of their strings, so
 * callers are not tied to the life of a pack.
 */
#include "services/TextManager.h"

#include "base/ContentFault.h"
#include "services/CCBFileController.h"
#include "stage/Label.h"

namespace pennant {

namespace {

std::size_t slotOf(TextPack pack) {
    return static_cast<std::size_t>(pack);
}

/// Every slot of a text takes a string, however the translator wrote it.
std::string textOf(const Label* label) {
    return label ? replaceAll(label->text(), "%d", "%s") : std::string();
}

const Label* requiredLabel(TextId id) {
    const TextManager* texts = TextManager::GetInstance();
    const Label* label = texts->getLabel(id);
    // A pack that is not loaded yet is no fault; only a gap in a loaded pack is reported.
    if (label || !texts->isLoaded(id.pack)) return label;
    if (id.pack == TextPack::Live) {
        missingAsset("there is no text live:{}.{}", id.category, id.number);
    } else {
        missingAsset("there is no text {}:{}", id.pack == TextPack::Main ? "main" : "packaging", id.number);
    }
    return nullptr;
}

}  // namespace

TextManager::TextManager() {
    createPackagingTextNode();
}

void TextManager::createPackagingTextNode() {
    load(TextPack::Packaging, kPackagingLayouts);
}

void TextManager::createSeverTextNode() {
    load(TextPack::Main, kServerLayouts);
}

void TextManager::createLiveSeverTextNode() {
    load(TextPack::Live, kLiveLayouts);
}

void TextManager::load(TextPack pack, const char* folder) {
    // Replaces the earlier tree, so labels obtained from it must not be used after a reload.
    roots_[slotOf(pack)] = CCBFileController::GetInstance()->loadCCBIFile("/LanguagePack.ccbi", nullptr, folder);
}

bool TextManager::isLoaded(TextPack pack) const {
    return roots_[slotOf(pack)] != nullptr;
}

Label* TextManager::getLabel(TextId id) const {
    const Node* parent = roots_[slotOf(id.pack)];
    if (!parent) return nullptr;
    if (id.pack == TextPack::Live) {
        // Without a node for the category, the number is looked up directly under the root.
        if (const Node* category = parent->childByTag(id.category)) parent = category;
    }
    // The cast gives null for a missing child and for one that is not a label.
    return dynamic_cast<Label*>(parent->childByTag(id.number));
}

std::string text(TextId id) {
    return textOf(requiredLabel(id));
}

std::string findText(TextId id) {
    return textOf(TextManager::GetInstance()->getLabel(id));
}

std::string textWithChildren(TextId id) {
    const Label* label = requiredLabel(id);
    if (!label) return {};
    std::string joined = textOf(label);
    // The pieces are joined without a separator, so any spacing must be in the texts themselves.
    for (const Label* child : label->childrenOfType<Label>()) joined += textOf(child);
    return joined;
}

}  // namespace pennant

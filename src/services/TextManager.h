#pragma once

#include <array>

#include "base/Object.h"
#include "base/Singleton.h"
#include "services/Texts.h"

namespace pennant {

class Label;
class Node;

/// Keeps the three language packs, which are layouts full of numbered labels. Screens use services/Texts.h.
class TextManager : public MySingleton<TextManager> {
public:
    /// Loads the packaging pack only.
    TextManager();

    /// Each loads one pack afresh in the layouts' language; a pack that cannot be read is absent afterwards.
    void createPackagingTextNode();
    void createSeverTextNode();
    void createLiveSeverTextNode();

    bool isLoaded(TextPack pack) const;
    /// Null when there is none. It belongs to the pack: do not keep it.
    Label* getLabel(TextId id) const;

private:
    void load(TextPack pack, const char* folder);

    std::array<Ref<Node>, 3> roots_;
};

}  // namespace pennant

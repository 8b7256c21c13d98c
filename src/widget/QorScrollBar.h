#pragma once

#include "stage/Node.h"

namespace pennant {

/// The thin bar that a list shows while it moves.
class QorScrollBar : public Node {
public:
    /// A vertical bar hangs from its position; a horizontal one starts there.
    QorScrollBar(float length, bool horizontal);

    void show();
    /// Fades out over a second.
    void hide();
};

}  // namespace pennant

#pragma once

#include "stage/Node.h"
#include "widget/Alignment.h"

namespace pennant {

/// Lines its children up from left to right inside its own width, so that texts and icons read as one label.
class QorCompositeLabel : public Node {
public:
    /// Places the children; adding one and entering the stage do it too.
    void repaint();

    void onEnter() override;

    float gapX = 0;
    Alignment alignment = Alignment::Center;

private:
    void onChildAdded(Node&) override { repaint(); }
};

}  // namespace pennant

#pragma once

#include "stage/Node.h"

namespace pennant {

/// The root of what is on stage; as large as the screen.
class Scene : public Node {
public:
    Scene();
};

}  // namespace pennant

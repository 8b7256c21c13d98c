/*
 * Takes its size from the director's design size once, when constructed.
 */
#include "stage/Scene.h"

#include "stage/Director.h"

namespace pennant {

Scene::Scene() {
    setSize(director().designSize());
}

}  // namespace pennant

/*
 * Stores how each node type is made and finds its property setters. Each loader points at its
 * base's entry in the same map, so a base has to be registered before whatever derives from it.
 */
#include "stage/layout/NodeLoader.h"

#include "stage/Layer.h"
#include "stage/layout/StandardLoaders.h"

namespace pennant {

const NodeLoader::Setter* NodeLoader::find(std::string_view property) const {
    if (const auto own = properties.find(property); own != properties.end()) return &own->second;
    const Setter* inherited = base ? base->find(property) : nullptr;
    // Every level applies its own seals, yet a property declared directly on a loader is found
    // even when its kind is sealed there.
    return inherited && !sealedKinds[static_cast<std::size_t>(inherited->kind)] ? inherited : nullptr;
}

bool NodeLoader::derivesFrom(std::string_view ancestor) const {
    return className == ancestor || (base && base->derivesFrom(ancestor));
}

LoaderLibrary::LoaderLibrary() {
    registerStandardTypes(*this);
}

void LoaderLibrary::addPlainLayer(const std::string& className) {
    if (!find(className)) add<Layer>(className, "Layer");
}

const NodeLoader* LoaderLibrary::find(std::string_view className) const {
    const auto entry = loaders_.find(className);
    return entry != loaders_.end() && entry->second.create ? &entry->second : nullptr;
}

NodeLoader& LoaderLibrary::insert(std::string className, std::string_view base, std::function<Node*()> create) {
    if (create && !find(className)) classNames_.push_back(className);
    const NodeLoader* baseLoader = base.empty() ? nullptr : &loaders_.at(std::string(base));
    // Registering a name again overwrites its map entry in place, so loaders already based on it
    // see the new one.
    return loaders_[className] = NodeLoader{className, baseLoader, std::move(create)};
}

}  // namespace pennant

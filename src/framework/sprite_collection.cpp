#include "framework/sprite_collection.hpp"

#include "framework/base_path.hpp"
#include "framework/base_utils.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"

namespace Kelvra::Core {

std::map<std::string, host::Handle<SpriteCollection>>& SpriteCollection::AllCollections() {
    static std::map<std::string, host::Handle<SpriteCollection>> collections;
    return collections;
}

SpriteCollection* SpriteCollection::GetCollection(const std::string& collectionName) {
    auto& all = AllCollections();
    if (auto it = all.find(collectionName); it != all.end()) {
        // A dead entry, or one already due for destruction, falls through to a new clone that
        // overwrites it below, so nothing has to remove old names.
        if (SpriteCollection* live = it->second.get(); live && !live->destroyRequested()) return live;
    }
    host::GameObject* clone = BaseUtils::CloneTemplate(BasePath::GetSpriteCollectionPath(collectionName));
    if (!clone) {
        host::Log::Error("SpriteCollection: no collection template for " + collectionName);
        return nullptr;
    }
    auto* collection = clone->GetComponent<SpriteCollection>();
    if (!collection) {
        host::Log::Error("SpriteCollection: the template of " + collectionName + " carries no SpriteCollection");
        host::Destroy(clone);
        return nullptr;
    }
    collection->collectionName = collectionName;
    all[collectionName] = host::Handle<SpriteCollection>(collection);
    return collection;
}

host::SpritePtr SpriteCollection::GetSprite(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= sprites.size()) return nullptr;
    return sprites[static_cast<std::size_t>(index)];
}

host::SpritePtr SpriteCollection::GetSprite(std::string_view spriteName) const {
    for (const auto& sprite : sprites) {
        // Empty slots are possible, so the null test must come before the name is read.
        if (sprite && sprite->name == spriteName) return sprite;
    }
    return nullptr;
}

}  // namespace Kelvra::Core

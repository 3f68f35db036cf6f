#pragma once
// Library for other games: shipped with the framework, not called by this game (README.md, "Library and game").

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/component.hpp"
#include "host/handle.hpp"
#include "host/sprite.hpp"

namespace Kelvra::Core {

// A designer-made list of sprites, stored as a template whose root carries this component. Each
// collection is cloned once per name into the scene that is loaded when it is first asked for.
class SpriteCollection : public host::Component {
public:
    std::vector<host::SpritePtr> sprites;
    std::string collectionName;
    std::string folderName;

    // The live collection of that name, else a clone of the template at
    // BasePath::GetSpriteCollectionPath(name). nullptr (logged) when there is no such template or
    // its root carries no SpriteCollection; such a clone is destroyed again.
    static SpriteCollection* GetCollection(const std::string& collectionName);
    // Collections loaded so far by name; entries of destroyed collections read empty.
    static std::map<std::string, host::Handle<SpriteCollection>>& AllCollections();

    // The sprite at index, or nullptr when index is negative or not less than the count.
    host::SpritePtr GetSprite(int index) const;
    // The first sprite of the list named exactly spriteName, or nullptr.
    host::SpritePtr GetSprite(std::string_view spriteName) const;
};

}  // namespace Kelvra::Core

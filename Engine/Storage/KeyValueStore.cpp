/*
 * Holds flags and whole numbers in memory and mirrors them to a JSON file. The constructor loads
 * the file; after that, `setAll` merges values in and writes the whole map when it differs from
 * `_saved`, the state last read or written.
 */
#include "Engine/Storage/KeyValueStore.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/Disk.h"

#include <nlohmann/json.hpp>

namespace Engine {

KeyValueStore::KeyValueStore(std::filesystem::path file)
    : _file(std::move(file))
{
    std::error_code unknown;
    if (!exists(symlink_status(_file, unknown)))
        return;
    const auto json = nlohmann::json::parse(Disk::read(_file).value_or(""), nullptr, false);
    if (!json.is_object()) {
        // Saving over it would lose whatever the player might still get back from it.
        logError("cannot read %s: setting it aside and starting with the default settings", _file.c_str());
        _unreadable = true;
        setUnreadableAside();
        return;
    }
    for (const auto& [key, value] : json.items()) {
        // Other kinds of value are skipped, and so is a number too large for an int: 4294967297
        // would read as 1, which differs from its double.
        if (value.is_boolean())
            _values[key] = value.get<bool>();
        else if (value.is_number_integer() && value.get<double>() == value.get<int>())
            _values[key] = value.get<int>();
    }
    _saved = _values;
}

void KeyValueStore::setAll(const Values& values)
{
    for (const auto& [key, value] : values)
        _values[key] = value;
    if (_values == _saved || !setUnreadableAside())
        return;
    auto json = nlohmann::json::object();
    for (const auto& entry : _values)
        std::visit([&](auto value) { json[entry.first] = value; }, entry.second);
    // After a failed write `_saved` stays behind, so the next call tries again even with unchanged
    // values.
    if (Disk::write(_file, json.dump(2) + "\n"))
        _saved = _values;
}

bool KeyValueStore::setUnreadableAside()
{
    if (_unreadable && Disk::setAside(_file))
        _unreadable = false;
    return !_unreadable;
}

} // namespace Engine

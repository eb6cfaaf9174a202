#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace Engine {

/// Settings that outlive the process. Each change is saved at once. A file that cannot be read is an empty store, and
/// is set aside whole before anything is saved in its place.
class KeyValueStore {
public:
    explicit KeyValueStore(std::filesystem::path file);

    /// A key that is absent, or holds the other type, reads false or 0.
    bool getBool(const std::string& key) const { return get<bool>(key); }
    int getInt(const std::string& key) const { return get<int>(key); }
    void setBool(const std::string& key, bool value) { set(key, value); }
    void setInt(const std::string& key, int value) { set(key, value); }
    /// Several values as one write, so that a stop leaves all of them or none.
    using Values = std::map<std::string, std::variant<bool, int>>;
    void setAll(const Values& values);

private:
    template <class T>
    T get(const std::string& key) const
    {
        const auto entry = _values.find(key);
        const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : T{};
    }
    void set(const std::string& key, std::variant<bool, int> value) { setAll({{key, value}}); }
    /// Moves an unreadable file out of the way, if that is still to do. True once it is.
    bool setUnreadableAside();

    std::filesystem::path _file;
    bool _unreadable = false;
    Values _values;
    Values _saved;
};

} // namespace Engine

#pragma once

#include "Engine/Core/Host.h"

#include <utility>

namespace Engine {

/// Carries what the player types from the host to the one field that is being edited.
class TextInput {
public:
    class Field {
    public:
        virtual void insertText(const std::string& text) = 0;
        /// What the input method shows but has not yet committed.
        virtual void setComposition(const std::string& text) = 0;
        virtual void deleteBackward() = 0;
        virtual void didEndEditing() = 0;

    protected:
        ~Field() = default;
    };

    explicit TextInput(Host& host)
        : _host(host)
    {
    }

    void begin(Field& field, const Rect& place)
    {
        finish();
        _field = &field;
        _host.startTextInput(place);
    }

    void finish()
    {
        if (auto* field = std::exchange(_field, nullptr)) {
            _host.stopTextInput();
            field->didEndEditing();
        }
    }

    /// Null while nothing is being edited.
    Field* field() const { return _field; }

private:
    Host& _host;
    Field* _field = nullptr;
};

} // namespace Engine

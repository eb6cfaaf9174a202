/*
 * Deletes an object once its last `Ptr` lets go.
 */
#include "Engine/Core/Ptr.h"

namespace Engine {

void RefCounted::dropReference()
{
    if (--_references == 0)
        delete this;
}

} // namespace Engine

#pragma once

#include "Classes/Objects/ObjectLayer.h"

/// The blue stocking of the second round, and the gingerbread man in it.
class SocksBlue final : public StandardView<SocksBlue> {
public:
    static constexpr auto LAYER_NAME = "SocksBlue.csb";

    void loadLayer() override { }

private:
    void setup() override { setBonusGameItem(GINGER_IN_SOCK, part(Name::BONUS)); }
};

#pragma once

#include "Classes/Common/BaseLayer.h"
#include "Classes/Common/Rules.h"
#include "Classes/Manager/ItemManager.h"
#include "Classes/Records/Item.h"

/// The counter of the gingerbread hunt, in the header.
class BonusListLayer final : public Creatable<BonusListLayer, BaseLayer> {
public:
    using LocationType = ItemType;

    bool init() override { return true; }

    void addGinger(LocationType location)
    {
        ItemManager::getInstance()->getItem(location)->obtainItem();
        ItemManager::getInstance()->getItem(location)->use();
    }

    static int getGingerCount()
    {
        int count = 0;
        for (int id = GINGER_IN_FIREPLACE; id <= GINGER_ON_TRAIN; ++id)
            count += isGot(static_cast<ItemType>(id));
        return count;
    }
};

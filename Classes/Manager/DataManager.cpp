#include "Classes/Manager/DataManager.h"

#include "Classes/Manager/TimeManager.h"

bool DataManager::init()
{
    initialSetting();
    return true;
}

void DataManager::initialSetting()
{
    // One write: the mark without the volumes would leave the game silent.
    if (!isInitialSetting())
        store().setAll({{INITIAL_SETTING, true}, {VIB, true}, {SE, FULL_VOLUME}, {BGM, FULL_VOLUME}});
}

void DataManager::saveBackgroundAt()
{
    store().setInt(BACKGROUND_AT, TimeManager::getInstance()->getCurrentTimeForInteger());
}

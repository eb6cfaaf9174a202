/*
 * Loads tables on first request, keeps them in memory under their language-specific names, and
 * writes them back through SavedTables. Changes touch the memory copy until a save, and a SaveHold
 * postpones saveAll so that several changes go out together.
 */
#include "Classes/Manager/CsvManager.h"

#include "Classes/Common/Localized.h"
#include "Classes/Constants/CsvConstants.h"

using namespace CsvConstants::FileName;

namespace {

// Only the two base names are translated; any other name, including that of a variant, comes back
// as it is.
std::string variantOf(const std::string& fileName)
{
    if (fileName == HINT)
        return Localized{HINT, EN_HINT, KOR_HINT}.inDeviceLanguage();
    if (fileName == SENTENCE)
        return Localized{SENTENCE, EN_SENTENCE, KOR_SENTENCE}.inDeviceLanguage();
    return fileName;
}

} // namespace

CsvManager::SaveHold::~SaveHold()
{
    // The count must drop before the save. An inner hold leaves it above zero, so its saveAll does
    // nothing; the outermost brings it to zero and writes.
    --getInstance()->_holds;
    getInstance()->saveAll();
}

bool CsvManager::init()
{
    errorCheck();
    return true;
}

void CsvManager::errorCheck()
{
    getCsvData(HINT);
    if (deviceLanguage() == Language::Japanese)
        saveAll();
}

CsvData* CsvManager::getCsvData(const std::string& fileName)
{
    const auto variant = variantOf(fileName);
    const auto cached = _tables.find(variant);
    return cached != _tables.end() ? cached->second.get() : createCsvData(variant);
}

// Replaces any table of that name, which would leave earlier pointers dangling, so getCsvData
// calls it only when the name is not cached.
CsvData* CsvManager::createCsvData(const std::string& fileName)
{
    return (_tables[fileName] = _saved.load(fileName)).get();
}

bool CsvManager::saveAll()
{
    if (_holds > 0)
        return false;
    SavedTables::Texts texts;
    for (const auto& [name, table] : _tables)
        texts[name] = table->toText();
    // On failure the waiting actions stay queued for the next successful save.
    if (!_saved.save(std::move(texts)))
        return false;
    // The list is emptied before the actions run, so an action may queue another one, which then
    // waits for the next save.
    for (const auto& action : std::exchange(_whenSaved, {}))
        action();
    return true;
}

// Leaves the whenSaved actions waiting, because other tables may still differ from the disk.
bool CsvManager::save(const std::string& fileName)
{
    _saved.save({{variantOf(fileName), getCsvData(fileName)->toText()}});
    return true;
}

bool CsvManager::addValue(const std::string& fileName, const CsvData::Row& row)
{
    getCsvData(fileName)->addValue(row);
    return true;
}

bool CsvManager::removeValue(const std::string& fileName, const std::string& id)
{
    getCsvData(fileName)->removeValue(id);
    return true;
}

bool CsvManager::setValue(const std::string& fileName, const std::string& id, const std::string& key,
                          const std::string& value)
{
    getCsvData(fileName)->setValue(id, key, value);
    return true;
}

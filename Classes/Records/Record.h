#pragma once

#include "Classes/Common/CsvData.h"
#include "Classes/Constants/CsvConstants.h"
#include "Classes/Manager/CsvManager.h"

/// A view of one row of the cached table `Self::TABLE`. It copies nothing, so all records of an id always agree.
template <class Self>
class Record : public Node {
public:
    /// The row need not exist: its texts then read as empty, and its flags as set.
    static Ptr<Self> createWithId(const std::string& id) { return createWith<Self>(&Record::initWithId, id); }

    /// One record for each row, in the table's order.
    static std::vector<Ptr<Self>> createAll()
    {
        std::vector<Ptr<Self>> records;
        for (const auto& id : table()->getValues(CsvConstants::Keys::ID)) {
            // A final line break in the file reads as a row without an id.
            if (!id.empty())
                records.push_back(createWithId(id));
        }
        return records;
    }

    static CsvData* table() { return CsvManager::getInstance()->getCsvData(Self::TABLE); }

    bool initWithId(const std::string& id)
    {
        _id = id;
        _table = table();
        return true;
    }

    const std::string& getId() const { return _id; }
    std::string getValue(const std::string& key) const { return _table->getValue(_id, key); }

protected:
    bool getFlag(const std::string& key) const { return getValue(key) != "0"; }
    /// In memory only, until the next `CsvManager::saveAll`.
    void setFlag(const std::string& key, bool set) { _table->setValue(_id, key, set ? "1" : "0"); }

private:
    std::string _id;
    Ptr<CsvData> _table;
};

/// The records of a table, kept for the run and found by their numeric ids.
template <class T>
class RecordIndex {
public:
    /// Never null: an id that the table lacks gets a record without a row.
    T* get(int id)
    {
        auto& record = _records[id];
        if (!record)
            record = T::createWithId(std::to_string(id));
        return record.get();
    }

private:
    std::map<int, Ptr<T>> _records;
};

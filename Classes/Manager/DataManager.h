#pragma once

#include "Classes/Common/Singleton.h"
#include "Engine/Storage/KeyValueStore.h"

/// The player's settings and the counters that outlive a scene. Each change is stored at once.
class DataManager final : public Singleton<DataManager> {
public:
    static constexpr auto INITIAL_SETTING = "initialSetting";
    static constexpr auto BGM = "bgm";
    static constexpr auto SE = "se";
    static constexpr auto VIB = "isVib";
    static constexpr auto TOUCH_COUNT = "touch";
    static constexpr auto TIME = "time";
    static constexpr auto HINT = "hint";
    static constexpr auto LINE = "line";
    static constexpr auto IS_REVIEW = "isReview";
    static constexpr auto BACKGROUND_AT = "backgroundAt";
    static constexpr auto RECOVERY_AT = "recoveryAt";
    static constexpr auto KETTLE_ON_IRORI = "flg";
    static constexpr auto CURRENT_STAGE = "currentStage";
    static constexpr auto NEW_GAME = "newGame";

    /// Volumes are percentages.
    static constexpr int FULL_VOLUME = 100;

    bool init() override;
    /// Switches sound and vibration on, at the very first start only.
    void initialSetting();
    bool isInitialSetting() const { return store().getBool(INITIAL_SETTING); }

    void saveBgmVolume(int percent) { store().setInt(BGM, percent); }
    int getBgmVolume() const { return store().getInt(BGM); }
    void saveSeVolume(int percent) { store().setInt(SE, percent); }
    int getSeVolume() const { return store().getInt(SE); }
    void saveVibFlg(bool on) { store().setBool(VIB, on); }
    bool isVib() const { return store().getBool(VIB); }

    void saveTouchCount(int count) { store().setInt(TOUCH_COUNT, count); }
    int getTouchCount() const { return store().getInt(TOUCH_COUNT); }
    void saveTime(int seconds) { store().setInt(TIME, seconds); }
    int getTime() const { return store().getInt(TIME); }
    void saveHintCount(int count) { store().setInt(HINT, count); }
    int getHintCount() const { return store().getInt(HINT); }

    /// Zeroes the counters, and marks a new game as begun until its fresh tables are saved.
    void beginNewGame() { store().setAll({{TIME, 0}, {TOUCH_COUNT, 0}, {NEW_GAME, true}}); }
    void endNewGame() { store().setBool(NEW_GAME, false); }
    /// A new game was begun, but its tables may not have been saved.
    bool isNewGameBegun() const { return store().getBool(NEW_GAME); }

    /// The chat invitation has been shown.
    void saveLineAt() { store().setBool(LINE, true); }
    bool isShowLineAt() const { return store().getBool(LINE); }
    /// The player has taken the review request.
    void saveReviewFlg() { store().setBool(IS_REVIEW, true); }
    bool isReview() const { return store().getBool(IS_REVIEW); }

    /// Stores the present Unix time.
    void saveBackgroundAt();                                              // Kept for callers: nothing calls it here.
    int getBackgroundAt() const { return store().getInt(BACKGROUND_AT); } // Kept for callers: nothing calls it here.
    void saveRecoveryAt(int time) { store().setInt(RECOVERY_AT, time); }  // Kept for callers: nothing calls it here.
    int getRecoveryTime() const { return store().getInt(RECOVERY_AT); }   // Kept for callers: nothing calls it here.
    // Kept for callers: nothing calls it here.
    void saveKettleIroriFlg(bool on) { store().setBool(KETTLE_ON_IRORI, on); }
    bool getKettleFlg() const { return store().getBool(KETTLE_ON_IRORI); } // Kept for callers: nothing calls it here.

private:
    static Engine::KeyValueStore& store() { return Director::get().settings(); }
};

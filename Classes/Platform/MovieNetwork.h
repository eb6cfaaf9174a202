#pragma once

#include <utility>

/// A network of rewarded movies. This base is the substitute that the game ships with: it never prepares a movie.
class MovieNetwork {
public:
    /// Must be called on the engine's thread.
    class RewardListener {
    public:
        virtual void prepareSuccess(const char* appId) = 0;
        virtual void startPlaying(const char* appId, const char* networkName) = 0;
        virtual void finishedPlaying(const char* appId) = 0;
        virtual void failedPlaying(const char* appId) = 0;
        virtual void adClose(const char* appId) = 0;

    protected:
        ~RewardListener() = default;
    };

    class NativeMovieListener {
    public:
        virtual void onNativeMovieAdViewLoadFinish(const char* appId) = 0;
        virtual void onNativeMovieAdViewLoadError(const char* appId) = 0;

    protected:
        ~NativeMovieListener() = default;
    };

    /// A host may make a network of its own before launch, which is the current one for as long as it lives.
    MovieNetwork()
        : _previous(std::exchange(_current, this))
    {
    }
    MovieNetwork(const MovieNetwork&) = delete;
    MovieNetwork& operator=(const MovieNetwork&) = delete;
    virtual ~MovieNetwork() { _current = _previous; }

    static MovieNetwork& current() { return *_current; }

    virtual void initialize(const char* /*appId*/) { }
    virtual void setListener(const char* /*appId*/, RewardListener* /*listener*/) { }
    virtual bool isPrepared(const char* /*appId*/) const { return false; }
    virtual void play(const char* /*appId*/) { }

private:
    static inline MovieNetwork* _current = nullptr;
    MovieNetwork* _previous;
};

#include "Classes/Platform/AppDelegate.h"
#include "Engine/Core/Director.h"
#include "Hosts/Desktop/DesktopActivity.h"
#include "Hosts/Desktop/DesktopHost.h"

#include <iostream>

int main()
{
    try {
        AppDelegate application;
        DesktopActivity activity;
        DesktopHost host(application.surfaceAttributes());
        if (const auto res = host.assetFolder() / "res"; !is_directory(res))
            throw std::runtime_error("the game's resources are missing: there is no " + res.string());
        // As on a phone, the window exists before the game starts: without a display nothing else is opened.
        host.createView(AppDelegate::TITLE, AppDelegate::DESIGN_SIZE);
        Engine::Director director(host);
        application.didFinishLaunching();
        host.window().run(application, [&](float seconds) { director.tick(seconds); });
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "lumbervale: " << error.what() << '\n';
        return 1;
    }
}

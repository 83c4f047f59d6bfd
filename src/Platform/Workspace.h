#pragma once

#include <string>
#include <vector>

namespace zebPlatform {

// Opens files and links with the user's default applications.
class Workspace
{
public:
    virtual ~Workspace() = default;
    // False when the file does not exist or no opener could be started.
    virtual bool openFile(const std::string& path) = 0;
    // False for a text that is not an absolute link (scheme, then ':') or holds blanks or
    // control characters, and when no opener could be started.
    virtual bool openURL(const std::string& url) = 0;

    // The workspace in use: the desktop's, or the one a test installed.
    static Workspace& getShared();
    // Installs a workspace (not owned); null restores the desktop's.
    static void setShared(Workspace* workspace);

    // Whether the text is a link that may be handed to the opener.
    static bool isOpenableURL(const std::string& url);
};

// Starts "xdg-open" with the item as its only argument, without a shell.
class DesktopWorkspace : public Workspace
{
public:
    bool openFile(const std::string& path) override;
    bool openURL(const std::string& url) override;

protected:
    // Starts the opener; false when it cannot be started. The child is reaped in the
    // background.
    virtual bool launch(const std::string& program, const std::string& argument);
};

// Records what it was asked to open (tests).
class RecordingWorkspace : public Workspace
{
public:
    struct Request
    {
        bool isURL;
        std::string item;
    };

    bool openFile(const std::string& path) override;
    bool openURL(const std::string& url) override;

    std::vector<Request> requests;
    bool answer = true;
};

} // namespace zebPlatform

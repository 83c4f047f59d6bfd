#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Core/Application/cErrorProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Debug/cSceneGraphViewPanel.h"
#include "Somadex/States/cIdentifiableObjectStateModel.h"
#include "UI/Windows/cFrame.h"
#include "Utilities/Actions/cActionEvent.h"
#include "Utilities/Filters/cFilter.h"

namespace Pelorin {

// The developer menu's actions, made at the end of start-up only with DEBUG_OPTIONS: the window
// of the views' scene graphs, the identifiers of the selected structures as a text file, the
// structure index as an HTML page and the colour volume's offset. What it reports reaches the
// user as an alert. Main thread.
class cDevelopment : public zebCore::cErrorProducer, public zebUI::cActionEventListener
{
public:
    ZEB_DECLARE_CLASS(cDevelopment)

    // Which values the scene-graph panel opens into their properties: those of the graphics,
    // the geometry and the program, and of the math only the component transforms.
    class cPelorinSceneGraphViewFilter : public zebUtilities::cFilter<zebCore::cObject*>
    {
    public:
        ZEB_DECLARE_CLASS(cPelorinSceneGraphViewFilter)
        bool isActive() const override { return true; }
        bool accept(zebCore::cObject* object) const override;
    };

    // One line of the index page: the shown name and the structure's identifier.
    using tIndexEntry = std::pair<zebCore::cString, zebCore::cString>;

    static const char* const COMMANDS[4];

    cDevelopment();
    ~cDevelopment() override;

    void actionPerformed(const zebUI::cActionEvent* event) override;

    // Shows the "Scene Graphs" window (made on the first call) or hides it when it is shown.
    void toggleSceneGraphView();
    // Asks for a text file and writes the selected structures' identifiers, each followed by a
    // blank; false when nothing was written.
    bool outputCurrentAlphaState();
    // Asks for an HTML file and writes the index list; false when nothing was written.
    bool outputIndex();
    // Asks for the colour volume's offset and gives it to the volume.
    void adjustColorVolumeOffset();

    zebUI::cFrame* getSceneGraphWindow() const { return mSceneGraphWindow.get(); }
    zebDebug::cSceneGraphViewPanel* getSceneGraphPanel() const { return mSceneGraphPanel.get(); }

    // The identifiers of a state model's structures above state 1, each followed by a blank.
    static std::string selectedIdentifiers(const zebSomadex::cIdentifiableObjectStateModel<int>* stateModel);
    // The index page of the entries in their order, names escaped for HTML.
    static std::string indexPage(const std::vector<tIndexEntry>& entries);
    // The three integers of an offset text such as "( 1, -2, 3 )"; a missing or non-numeric one
    // reads as 0.
    static void parseOffset(const zebCore::cString& text, int& x, int& y, int& z);

private:
    cDevelopment(const cDevelopment&) = delete;
    cDevelopment& operator=(const cDevelopment&) = delete;

    void registerCommands(const bool& add);
    // The structures the control area's index view lists, in its order, with the names it shows.
    std::vector<tIndexEntry> indexEntries() const;

    zebTypes::tPointer<zebUI::cFrame> mSceneGraphWindow;
    zebTypes::tPointer<zebDebug::cSceneGraphViewPanel> mSceneGraphPanel;
};

} // namespace Pelorin

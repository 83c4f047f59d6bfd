#pragma once

// Helpers of the HTML pane's tests: panes shown in the headless kit window on the model web
// engine, and a hyperlink listener that writes down what it hears.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Web/ModelWebEngine.h"
#include "Platform/Workspace.h"
#include "UI/HTML/cHTMLPane.h"
#include "UI/HTML/cNativeHTMLPane.h"
#include "UI/support/UiTestSupport.h"

namespace htmlTest {

using namespace uiTest;
using zebPlatform::ModelWebEngine;
using zebPlatform::ModelWebView;
using zebTypes::tPointer;
using zebUI::cHTMLPane;
using zebUI::cHyperlinkEvent;

inline zebIO::cURI* uri(const std::string& text)
{
    return new zebIO::cURI(zebCore::cString(text));
}

// "<type> <address>" of every event, "external? <address>", "replacement? <address>"; answers
// as set.
class cHyperlinkLog : public zebUI::cHyperlinkEventListener
{
public:
    bool canOpenExternally(zebIO::cURI* u) override
    {
        log.push_back("external? " + u->toString().toStdString());
        return opens;
    }
    bool vetoableHyperlinkUpdate(cHyperlinkEvent* event) override
    {
        log.push_back(line(event) + "?");
        if (event->getType() == zebUI::cHyperlinkEventType::EXITING.get()) {
            if (event->getAnchor() != nullptr && event->getAnchor()->getHref() != nullptr)
                leavingFor.push_back(event->getAnchor()->getHref()->toString().toStdString());
            if (whileLeaving)
                whileLeaving();
            return vetoesLeaving;
        }
        if (event->getAnchor() != nullptr && !rewrite.empty())
            event->getAnchor()->setHref(uri(rewrite));
        return vetoesLinks;
    }
    void hyperlinkUpdate(cHyperlinkEvent* event) override { log.push_back(line(event)); }
    zebIO::cURI* getReplacementURI(zebIO::cURI* u) override
    {
        log.push_back("replacement? " + u->toString().toStdString());
        return replacement.empty() ? nullptr : uri(replacement);
    }

    static std::string line(cHyperlinkEvent* event)
    {
        return event->getType()->getName()->toStdString() + " " + event->getURI()->toString().toStdString();
    }

    std::vector<std::string> log;
    // The addresses each EXITING event names as the one that would replace the page.
    std::vector<std::string> leavingFor;
    // Runs while the listener decides a leave (as a question it asks would).
    std::function<void()> whileLeaving;
    bool opens = true;
    bool vetoesLinks = false;
    bool vetoesLeaving = false;
    std::string rewrite;
    std::string replacement;
};

// The UI fixture on a fresh model engine, with a recording workspace for what goes outside.
class HTMLFixture : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        engine = std::make_shared<ModelWebEngine>();
        zebPlatform::WebEngine::setCurrent(engine);
        zebPlatform::Workspace::setShared(&workspace);
        links = new cHyperlinkLog();
    }
    void TearDown() override
    {
        links = nullptr;
        root = nullptr;
        window.reset();
        // The panes and their web views go before the engine that made them.
        zebCore::cMemoryManager::getInstance()->recyclePool();
        zebPlatform::Workspace::setShared(nullptr);
        zebPlatform::WebEngine::setCurrent(nullptr);
        engine.reset();
        UiFixture::TearDown();
    }

    // A pane in the window's root panel, its links heard by `links` (not yet shown).
    cHTMLPane* addPane()
    {
        auto* pane = new cHTMLPane();
        setBounds(pane, 10, 10, 150, 80);
        add(root.get(), pane);
        pane->addHyperlinkEventListener(links.get());
        return pane;
    }
    // A pane on screen showing the page at the address.
    cHTMLPane* showPage(const std::string& url)
    {
        cHTMLPane* pane = addPane();
        pane->loadURL(uri(url));
        show();
        engine->settle();
        return pane;
    }
    ModelWebView* viewOf(cHTMLPane* pane) const
    {
        return dynamic_cast<ModelWebView*>(pane->getNativeHTMLPane()->getWebView());
    }
    void page(const std::string& url, const std::string& html, const std::string& charset = "UTF-8",
              std::vector<std::string> frames = {})
    {
        engine->setPage(url, {html, charset, std::move(frames)});
    }

    std::shared_ptr<ModelWebEngine> engine;
    zebPlatform::RecordingWorkspace workspace;
    tPointer<cHyperlinkLog> links;
};

} // namespace htmlTest

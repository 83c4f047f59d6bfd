#pragma once

#include <atomic>

#include "Core/Application/cExitStatus.h"
#include "Core/Application/cProgress.h"
#include "Core/Threads/cRunnable.h"
#include "Graphics/SceneGraph/cSceneGraph.h"
#include "IO/Producers/cNamedInput.h"

namespace zebGraphics {

// Turns one model file into a scene graph. A runnable with a progress, so that it can run on
// a worker thread behind a progress display and be cancelled from another thread: the cancel
// flag is atomic and the parse reads it between statements. The progress changes on the
// parsing thread and is told there. A parser is run once.
class cModelParser : public zebCore::cRunnable, public zebCore::cProgress
{
public:
    ZEB_DECLARE_CLASS(cModelParser)

    ~cModelParser() override;

    // performParse.
    void run() override;
    // Parses; a status the parse gives becomes the exit status; the progress then reaches its
    // maximum whatever the outcome.
    virtual void performParse();
    // Sets the cancel flag (never cleared). The progress's cancel request is the same call.
    void cancel() override;
    bool isCancelled() const { return mCancelled.load(std::memory_order_relaxed); }
    // Reads the input and keeps the scene graph: ZEB_EXIT_SUCCESS, ZEB_EXIT_ERROR or
    // ZEB_EXIT_CANCEL.
    virtual const zebCore::cExitStatus* parse() = 0;

    // Null before a successful parse.
    cSceneGraph* getSceneGraph() const { return mSceneGraph.get(); }
    // The name shown in the progress texts; null until set.
    zebCore::cString* getModelName() const { return mModelName.get(); }
    bool setModelName(zebCore::cString* name);

protected:
    cModelParser();
    void setSceneGraph(cSceneGraph* graph) { mSceneGraph = graph; }

private:
    zebTypes::tPointer<cSceneGraph> mSceneGraph;
    zebTypes::tPointer<zebCore::cString> mModelName;
    std::atomic<bool> mCancelled{false};
};

// A parser that reads its file through a named input: the producer through which the model
// file and the files it names are opened, the file's name and an optional encryption key.
// The named input is held rather than inherited (both are event producers of their own);
// its properties are reached through the parser's generic property access all the same.
class cNamedModelParser : public cModelParser
{
public:
    ZEB_DECLARE_CLASS(cNamedModelParser)

    ~cNamedModelParser() override;

    // Without a stream: fails with ZEB_EXIT_ERROR, the progress untouched. Otherwise parses
    // and closes the stream.
    void performParse() override;

    // The stream given at construction, else the named input's, opened on the first call and
    // kept (null when it cannot be opened).
    zebIO::cInputStream* getInputStream();

    zebIO::cNamedInput* getNamedInput() const { return mNamedInput.get(); }
    zebIO::cInputStreamProducer* getInputStreamProducer() const { return mNamedInput->getInputStreamProducer(); }
    void setInputStreamProducer(zebIO::cInputStreamProducer* producer) { mNamedInput->setInputStreamProducer(producer); }
    const zebCore::cString* getName() const { return mNamedInput->getName(); }
    void setName(const zebCore::cStringBase& name) { mNamedInput->setName(name); }
    zebCrypto::cEncryptionKey* getEncryptionKey() const { return mNamedInput->getEncryptionKey(); }
    void setEncryptionKey(zebCrypto::cEncryptionKey* key) { mNamedInput->setEncryptionKey(key); }

    // The named input's properties (zebIO::cNamedInput::NAME_PROPERTY, ...) and the rest.
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

protected:
    cNamedModelParser();
    // The stream is the parser's input (retained); the named input is not opened.
    explicit cNamedModelParser(zebIO::cInputStream* stream);

private:
    static bool isNamedInputProperty(const zebCore::cProperty* property);

    zebTypes::tPointer<zebIO::cNamedInput> mNamedInput;
    zebTypes::tPointer<zebIO::cInputStream> mInputStream;
    bool mStreamOpened = false;
};

} // namespace zebGraphics

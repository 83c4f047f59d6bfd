#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Threads/cThreadBoundaryCallEvent.h"
#include "UI/Dialogs/cQuestion.h"
#include "UI/Dialogs/cQuestionOptions.h"

namespace zebUI {

// A question any thread may ask: the options go to the main thread, where the wrapped
// question asks them, and the asking thread waits for the answer (asked on the main thread,
// at once). One asking thread at a time; the answer of the last ask stays until a wrapped
// question gives another.
class cThreadedQuestion : public cQuestion,
                          public zebCore::cEventProducer,
                          public zebCore::cThreadBoundaryCallListener
{
public:
    ZEB_DECLARE_CLASS(cThreadedQuestion)

    // One ask: a copy of its options.
    class cThreadedQuestionThreadBoundaryCallEvent : public zebCore::cThreadBoundaryCallEvent
    {
    public:
        ZEB_DECLARE_CLASS(cThreadedQuestionThreadBoundaryCallEvent)
        cThreadedQuestionThreadBoundaryCallEvent(zebCore::cEventProducer* source, const cQuestionOptions& options);
        cQuestionOptions* getOptions() const { return mOptions.get(); }
        zebCore::cThreadBoundaryCallEvent* clone() const override;

    private:
        zebTypes::tPointer<cQuestionOptions> mOptions;
    };

    cThreadedQuestion();
    explicit cThreadedQuestion(cQuestion* question);
    ~cThreadedQuestion() override;

    cQuestion* getQuestion() const { return mQuestion.get(); }
    bool setQuestion(cQuestion* question);

    using cQuestion::ask;
    // Any thread; waits without a time limit for the main thread's answer.
    const cUserOptionType* ask(cQuestionOptions* options) override;
    // Main thread: asks the wrapped question the options of this question's own events.
    void threadBoundaryCallOccurred(zebCore::cThreadBoundaryCallEvent* event) override;

private:
    zebTypes::tPointer<cQuestion> mQuestion;
    // Written on the main thread while the asking thread waits for it.
    const cUserOptionType* mAnswer = nullptr;
};

} // namespace zebUI

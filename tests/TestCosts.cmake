# Written by scripts/test-costs from the timings of a test run: the seconds of each test that
# takes a few, as its COST. CTest starts the costliest tests first; a tree with timings of its
# own runs uses those instead. A name no test has any more is passed over.
set_tests_properties([=[test_Pelorin.InAnyOrder]=] PROPERTIES COST 115)
set_tests_properties([=[UserJourneyOnASmallScreenSmoke.AUserStartsUsesAndQuitsPelorinAndFindsItAsLeftOnTheNextStart]=] PROPERTIES COST 73)
set_tests_properties([=[UserJourneyOnABareServerSmoke.AUserStartsUsesAndQuitsPelorinAndFindsItAsLeftOnTheNextStart]=]
    [=[UserJourneySmoke.AUserStartsUsesAndQuitsPelorinAndFindsItAsLeftOnTheNextStart]=] PROPERTIES COST 72)
set_tests_properties([=[test_Pelorin_threads.InitializerTest]=] PROPERTIES COST 52)
set_tests_properties([=[WindowManagerCloseSmoke.EachDialogOfTheMainWindowClosedByTheWindowManagerIsCancelledAndPelorinQuitsAfterwards]=] PROPERTIES COST 48)
set_tests_properties([=[OnScreenWaitsSmoke.AWaitThatGivesUpFailsTheTestNamingWhatItAwaited]=] PROPERTIES COST 42)
set_tests_properties([=[WebViewSmoke.APageThatMakesItselfAnewShowsTheBoxOnItsSecondPanelAndNoneOnceTicked]=] PROPERTIES COST 39)
set_tests_properties([=[test_Pelorin.EveryCommandTest]=] PROPERTIES COST 27)
set_tests_properties([=[test_Kestrin.InAnyOrder]=] [=[test_XML.InAnyOrder]=] [=[test_Tools.InAnyOrder]=] PROPERTIES COST 11)
set_tests_properties([=[test_Pelorin.RenderedSceneView3DTest]=] PROPERTIES COST 15)
set_tests_properties([=[test_Pelorin_threads.PelorinQuitTest]=] PROPERTIES COST 14)
set_tests_properties([=[test_Networking_threads.DownloadManagerTest]=] PROPERTIES COST 13)
set_tests_properties([=[BadStartsSmoke.KilledWhileItSavesItsPreferencesTheFileStaysWhole]=] PROPERTIES COST 10)
set_tests_properties([=[BadStartsSmoke.APageThatAlertsAndReloadsItselfShowsNoMorePanelsOnceToldAndCtrlQEndsPelorin]=]
    [=[test_Pelorin_threads.LessonInstallerTest]=] PROPERTIES COST 9)
set_tests_properties([=[test_Pelorin_threads.AboutWindowThreadsTest]=] PROPERTIES COST 8)
set_tests_properties([=[BadStartsSmoke.ASecondStartHandsItsLinkToTheRunningPelorinAndEnds]=]
    [=[test_Kestrin.KestrinProcessTest]=]
    [=[test_Pelorin_threads.DatasetManagerThreadsTest]=]
    [=[test_XML.SignatureTest]=] PROPERTIES COST 7)
set_tests_properties([=[BadStartsSmoke.ABrokenCopyOfTheDatasetInTheUsersFolderIsReportedAndLeftAsItIs]=]
    [=[ContextMenusSmoke.TheChoiceActsOnTheStructureRightClickedWhateverLiesUnderItsRow]=]
    [=[WebViewSmoke.APageToldOnItsSecondPanelToShowNoMoreShowsNoneAndTheMenusKeysWorkAgain]=]
    [=[test_Pelorin_threads.SharedStateTest]=] PROPERTIES COST 6)
set_tests_properties([=[WindowManagerCloseSmoke.TheWhatsNewPageClosedByTheWindowManagerIsCancelledAndComesAgainAtTheNextStart]=]
    [=[test_Datasets_threads.VolumeBrowserTest]=]
    [=[test_Pelorin.DatasetManagerTest]=]
    [=[test_Pelorin.PelorinTest]=]
    [=[test_Pelorin_threads.LessonOrganizerTest]=]
    [=[test_Tools_threads.DemoBodyDeterminismTest]=]
    [=[test_Utilities_threads.ThreadPoolTest]=] PROPERTIES COST 5)
set_tests_properties([=[BadStartsSmoke.APlainSecondStartBringsTheRunningPelorinsMinimisedMainWindowBackAndEnds]=]
    [=[BadStartsSmoke.ASecondStartDuringTheAgreementBringsTheAgreementToTheFrontAndEnds]=]
    [=[GtkWindowBareSmoke.AWindowMaximisedAsItIsShownStaysMaximisedWhileTheWindowSystemCatchesUp]=]
    [=[GtkWindowSmoke.AWindowMaximisedAsItIsShownStaysMaximisedWhileTheWindowSystemCatchesUp]=]
    [=[InstalledStartSmoke.PelorinStartsFromThePrefixAsAUserStartsItAndLeavesTheInstallationAsItWas]=]
    [=[test_Networking_threads.FileDownloaderTest]=]
    [=[test_Pelorin.JavascriptAPITest]=]
    [=[test_Tools.DemoBodyReadBackTest]=] PROPERTIES COST 4)
set_tests_properties([=[CommandsOnScreen.ASavedCrossSectionsFileChooserTakesANameAndTheImageIsWritten]=]
    [=[GtkWindowSmoke.AGeometryReportedAgainLeavesTheMaximisedWindowMaximised]=]
    [=[HTMLPaneSmoke.PanesAndTheirWindowCloseQuietlyAfterTheEngineWent]=]
    [=[MainWindowOnSmallScreensSmoke.TheMaximisedWindowFillsTheScreenInEveryTemplate]=]
    [=[PelorinLessonsSmoke.EscapeOnTheSaveQuestionKeepsThePageWithItsRecordedLinkAndAsksNoMore]=]
    [=[PelorinStatesSmoke.AnAppliedStateShowsTheCapturedViewAgain]=]
    [=[PelorinWindowSmoke.TheBodyTurnsZoomsAndShowsItsPlanesInTheMainWindow]=]
    [=[ProgramStartSmoke.PelorinShowsItsAgreementItsSplashAndThenItsMainWindow]=]
    [=[test_Core.MemoryManagerUnderValgrindTest]=]
    [=[test_Core_threads.ObjectThreadsTest]=]
    [=[test_Kestrin_threads.KestrinBatchTest]=]
    [=[test_Pelorin.StructureListTest]=]
    [=[test_Tools.DemoBodyStreamsTest]=] PROPERTIES COST 3)
set_tests_properties([=[AgreementOnScreen.EachPageFillsItsPaneBelowTheTitleBar]=]
    [=[BadStartsSmoke.ABundleWithoutAResourceItNeedsStopsTheStartWithAClearMessage]=]
    [=[BadStartsSmoke.ADamagedPreferencesFileIsKeptAsideAndTheDefaultsUsed]=]
    [=[BadStartsSmoke.ADataFolderThatCannotBeWrittenStillLetsPelorinStartAndQuit]=]
    [=[BadStartsSmoke.AUserWhoDeclinesTheAgreementEndsPelorinWithNothingAccepted]=]
    [=[GtkChoosersBareSmoke.APathTypedAtOnceOrAfterCtrlLIsChosenAndEscapeClosesTheChooserChoosingNothing]=]
    [=[GtkChoosersSmoke.APathTypedAtOnceOrAfterCtrlLIsChosenAndEscapeClosesTheChooserChoosingNothing]=]
    [=[GtkWindowBareSmoke.AGeometryReportedAgainLeavesTheMaximisedWindowMaximised]=]
    [=[PelorinLessonsSmoke.TheShareButtonOpensTheDialogThatSaysTheServiceCannotBeReached]=]
    [=[ProgramStartSmoke.PelorinWithoutAFolderForTheChannelSaysWhyOnceAndRuns]=]
    [=[test_Core_threads.HashMapThreadsTest]=]
    [=[test_Core_threads.PartitionedRunnableTest]=]
    [=[test_Pelorin.DevelopmentTest]=]
    [=[test_Pelorin.ErrorRoutingTest]=]
    [=[test_Pelorin_threads.MenuThreadsTest]=]
    [=[test_Tools.DemoBodySelfTest]=]
    [=[test_Volume_threads.VolumeThreadsTest]=]
    [=[test_XML.Names/TrickySignatureTest]=] PROPERTIES COST 2)

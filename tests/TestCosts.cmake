# Written by scripts/test-costs from the timings of a test run: the seconds of each test that
# takes a few, as its COST. CTest starts the costliest tests first; a tree with timings of its
# own runs uses those instead. A name no test has any more is passed over.
set_tests_properties([=[UserJourneySmoke.AUserStartsUsesAndQuitsPelorinAndFindsItAsLeftOnTheNextStart]=] PROPERTIES COST 68)
set_tests_properties([=[UserJourneyOnABareServerSmoke.AUserStartsUsesAndQuitsPelorinAndFindsItAsLeftOnTheNextStart]=]
    [=[UserJourneyOnASmallScreenSmoke.AUserStartsUsesAndQuitsPelorinAndFindsItAsLeftOnTheNextStart]=] PROPERTIES COST 67)
set_tests_properties([=[test_Pelorin_Menus.EveryCommandTest]=] PROPERTIES COST 59)
set_tests_properties([=[test_Pelorin_Shell_threads.InitializerTest]=] PROPERTIES COST 43)
set_tests_properties([=[OnScreenWaitsSmoke.AWaitThatGivesUpFailsTheTestNamingWhatItAwaited]=] PROPERTIES COST 42)
set_tests_properties([=[BadStartsSmoke.KilledWhileItSavesItsPreferencesTheFileStaysWhole]=] PROPERTIES COST 25)
set_tests_properties([=[BadStartsSmoke.ABrokenCopyOfTheDatasetInTheUsersFolderIsReportedAndLeftAsItIs]=] PROPERTIES COST 18)
set_tests_properties([=[BadStartsSmoke.ASecondStartHandsItsLinkToTheRunningPelorinAndEnds]=]
    [=[test_Pelorin_Shell_threads.PelorinQuitTest]=] PROPERTIES COST 14)
set_tests_properties([=[BadStartsSmoke.ABundleWithoutAResourceItNeedsStopsTheStartWithAClearMessage]=]
    [=[BadStartsSmoke.ADamagedPreferencesFileIsKeptAsideAndTheDefaultsUsed]=]
    [=[BadStartsSmoke.ADataFolderThatCannotBeWrittenStillLetsPelorinStartAndQuit]=]
    [=[MainWindowIdentificationSmoke.PointingNamesAStructureTheIndexFindsItAndItsButtonHighlightsIt]=] PROPERTIES COST 12)
set_tests_properties([=[test_Networking_Downloads_threads.DownloadManagerTest]=]
    [=[test_Pelorin_RenderedScene.RenderedSceneView3DTest]=] PROPERTIES COST 10)
set_tests_properties([=[BadStartsSmoke.AUserWhoDeclinesTheAgreementEndsPelorinWithNothingAccepted]=]
    [=[test_XML_Crypto.SignatureTest]=] PROPERTIES COST 9)
set_tests_properties([=[test_Pelorin_Shell_threads.AboutWindowThreadsTest]=] PROPERTIES COST 8)
set_tests_properties([=[test_Core_Objects_threads.ObjectThreadsTest]=] PROPERTIES COST 7)
set_tests_properties([=[PelorinIdentificationSmoke.PointingNamesAStructureTheIndexFindsItAndItsButtonHighlightsIt]=]
    [=[test_Kestrin.KestrinProcessTest]=]
    [=[test_Pelorin_Datasets_threads.DatasetManagerThreadsTest]=]
    [=[test_Tools_DemoBody_threads.DemoBodyDeterminismTest]=] PROPERTIES COST 6)
set_tests_properties([=[GtkCursorSmoke.TheXCursorChangesOverAViewThatSetsOne]=]
    [=[KeyboardSmoke.TabAndShiftTabMoveTheFocusAndItsRingShows]=]
    [=[test_IO_JSON_slow.JSONHostileTest]=]
    [=[test_Networking_Downloads_threads.FileDownloaderTest]=]
    [=[test_Pelorin_Datasets.DatasetManagerTest]=]
    [=[test_Pelorin_Lessons_threads.SharedStateTest]=]
    [=[test_Pelorin_Shell.PelorinTest]=]
    [=[test_Utilities_Tasks_threads.ThreadPoolTest]=] PROPERTIES COST 5)
set_tests_properties([=[CommandsOnScreen.ASavedCrossSectionsFileChooserTakesANameAndTheImageIsWritten]=]
    [=[GtkWindowSmoke.AWindowMaximisedAsItIsShownStaysMaximisedWhileTheWindowSystemCatchesUp]=]
    [=[HTMLPaneSmoke.PanesAndTheirWindowCloseQuietlyAfterTheEngineWent]=]
    [=[PelorinStatesSmoke.AnAppliedStateShowsTheCapturedViewAgain]=]
    [=[test_Kestrin.KestrinInstallationTest]=]
    [=[test_Pelorin_Shell.JavascriptAPITest]=]
    [=[test_Tools_DemoBody_slow.DemoBodyDemoDeterminismTest]=] PROPERTIES COST 4)
set_tests_properties([=[CommandsOnScreen.TheTextSizeChosenOnScreenIsTheIdentificationTextsAndTheOneMarked]=]
    [=[CommandsOnScreen.TheWindowMenuStandsBeforeHelpListsTheWindowAndItsZoomResizesItOnScreen]=]
    [=[GtkWindowBareSmoke.AWindowMaximisedAsItIsShownStaysMaximisedWhileTheWindowSystemCatchesUp]=]
    [=[GtkWindowSmoke.AGeometryReportedAgainLeavesTheMaximisedWindowMaximised]=]
    [=[GtkWindowSmoke.TheFocusGivenToAnotherWindowAtOnceStaysThere]=]
    [=[InstalledStartSmoke.PelorinStartsFromThePrefixAsAUserStartsItAndLeavesTheInstallationAsItWas]=]
    [=[MainWindowOnSmallScreensSmoke.TheMaximisedWindowFillsTheScreenInEveryTemplate]=]
    [=[PelorinLessonsSmoke.TheLessonsTabShowsTheBundlesIndex]=]
    [=[PelorinLessonsSmoke.TheShareButtonOpensTheDialogThatSaysTheServiceCannotBeReached]=]
    [=[PelorinStatesSmoke.CtrlZUndoesAHighlight]=]
    [=[PelorinWindowSmoke.TheBodyTurnsZoomsAndShowsItsPlanesInTheMainWindow]=]
    [=[ProgramStartSmoke.PelorinShowsItsAgreementItsSplashAndThenItsMainWindow]=]
    [=[test_Core_Collections_threads.HashMapThreadsTest]=]
    [=[test_Datasets_Slicing_threads.VolumeBrowserTest]=]
    [=[test_Pelorin_Lessons_threads.LessonInstallerTest]=]
    [=[test_Pelorin_Lessons_threads.LessonOrganizerTest]=]
    [=[test_Pelorin_Shell.DevelopmentTest]=]
    [=[test_Tools_DemoBody.DemoBodyReadBackTest]=]
    [=[test_Tools_DemoBody.DemoBodyStreamsTest]=]
    [=[test_XML_Crypto.Names/TrickySignatureTest]=] PROPERTIES COST 3)
set_tests_properties([=[GtkChoosersSmoke.APathTypedAtOnceOrAfterCtrlLIsChosenAndEscapeClosesTheChooserChoosingNothing]=]
    [=[GtkWindowBareSmoke.AGeometryReportedAgainLeavesTheMaximisedWindowMaximised]=]
    [=[LessonsOnScreen.AFavouriteAddedThroughTheMenuShowsInTheFavouritesMenu]=]
    [=[LessonsOnScreen.ALinkRecordedInDevelopmentIsSavedWithItsStateAndFollowedWhenOpenedAgain]=]
    [=[test_Core_Threads_threads.PartitionedRunnableTest]=]
    [=[test_Kestrin_threads.KestrinBatchTest]=] PROPERTIES COST 2)

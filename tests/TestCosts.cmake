# Written by scripts/test-costs from the timings of a test run: the seconds of each test that
# takes a few, as its COST. CTest starts the costliest tests first; a tree with timings of its
# own runs uses those instead. A name no test has any more is passed over.
set_tests_properties([=[UserJourneySmoke.AUserStartsUsesAndQuitsPelorinAndFindsItAsLeftOnTheNextStart]=]
    [=[UserJourneyOnASmallScreenSmoke.AUserStartsUsesAndQuitsPelorinAndFindsItAsLeftOnTheNextStart]=]
    [=[UserJourneyOnABareServerSmoke.AUserStartsUsesAndQuitsPelorinAndFindsItAsLeftOnTheNextStart]=]
    PROPERTIES COST 70)
set_tests_properties([=[test_Pelorin_Menus.EveryCommandTest]=] PROPERTIES COST 61)
set_tests_properties([=[test_Pelorin_Shell_threads.InitializerTest]=] PROPERTIES COST 46)
set_tests_properties([=[BadStartsSmoke.KilledWhileItSavesItsPreferencesTheFileStaysWhole]=] PROPERTIES COST 27)
set_tests_properties([=[BadStartsSmoke.ABrokenCopyOfTheDatasetInTheUsersFolderIsReportedAndLeftAsItIs]=] PROPERTIES COST 19)
set_tests_properties([=[test_Pelorin_Shell_threads.PelorinQuitTest]=] PROPERTIES COST 18)
set_tests_properties([=[BadStartsSmoke.ASecondStartHandsItsLinkToTheRunningPelorinAndEnds]=] PROPERTIES COST 14)
set_tests_properties([=[BadStartsSmoke.ABundleWithoutAResourceItNeedsStopsTheStartWithAClearMessage]=]
    [=[BadStartsSmoke.ADamagedPreferencesFileIsKeptAsideAndTheDefaultsUsed]=]
    [=[BadStartsSmoke.ADataFolderThatCannotBeWrittenStillLetsPelorinStartAndQuit]=] PROPERTIES COST 13)
set_tests_properties([=[MainWindowIdentificationSmoke.PointingNamesAStructureTheIndexFindsItAndItsButtonHighlightsIt]=] PROPERTIES COST 12)
set_tests_properties([=[test_Pelorin_Shell_threads.AboutWindowThreadsTest]=] PROPERTIES COST 11)
set_tests_properties([=[BadStartsSmoke.AUserWhoDeclinesTheAgreementEndsPelorinWithNothingAccepted]=]
    [=[test_Networking_Downloads_threads.DownloadManagerTest]=]
    [=[test_XML_Crypto.SignatureTest]=] PROPERTIES COST 10)
set_tests_properties([=[test_Core_Objects_threads.ObjectThreadsTest]=]
    [=[test_Pelorin_RenderedScene.RenderedSceneView3DTest]=] PROPERTIES COST 9)
set_tests_properties([=[test_Pelorin_Datasets_threads.DatasetManagerThreadsTest]=]
    [=[test_Tools_DemoBody_threads.DemoBodyDeterminismTest]=] PROPERTIES COST 8)
set_tests_properties([=[test_Utilities_Tasks_threads.ThreadPoolTest]=] PROPERTIES COST 7)
set_tests_properties([=[GtkCursorSmoke.TheXCursorChangesOverAViewThatSetsOne]=]
    [=[KeyboardSmoke.TabAndShiftTabMoveTheFocusAndItsRingShows]=]
    [=[PelorinIdentificationSmoke.PointingNamesAStructureTheIndexFindsItAndItsButtonHighlightsIt]=]
    [=[test_Kestrin.KestrinProcessTest]=]
    [=[test_Networking_Downloads_threads.FileDownloaderTest]=]
    [=[test_Pelorin_Lessons_threads.SharedStateTest]=]
    [=[test_Pelorin_Shell.PelorinTest]=] PROPERTIES COST 6)
set_tests_properties([=[CommandsOnScreen.ASavedCrossSectionsFileChooserTakesANameAndTheImageIsWritten]=]
    [=[test_Kestrin.KestrinInstallationTest]=]
    [=[test_Pelorin_Datasets.DatasetManagerTest]=]
    [=[test_Pelorin_Shell.JavascriptAPITest]=] PROPERTIES COST 5)
set_tests_properties([=[CommandsOnScreen.TheTextSizeChosenOnScreenIsTheIdentificationTextsAndTheOneMarked]=]
    [=[CommandsOnScreen.TheWindowMenuStandsBeforeHelpListsTheWindowAndItsZoomResizesItOnScreen]=]
    [=[HTMLPaneSmoke.PanesAndTheirWindowCloseQuietlyAfterTheEngineWent]=]
    [=[PelorinLessonsSmoke.TheLessonsTabShowsTheBundlesIndex]=]
    [=[PelorinLessonsSmoke.TheShareButtonOpensTheDialogThatSaysTheServiceCannotBeReached]=]
    [=[PelorinStatesSmoke.AnAppliedStateShowsTheCapturedViewAgain]=]
    [=[test_Core_Collections_threads.HashMapThreadsTest]=]
    [=[test_Datasets_Slicing_threads.VolumeBrowserTest]=]
    [=[test_Pelorin_Lessons_threads.LessonInstallerTest]=]
    [=[test_Pelorin_Lessons_threads.LessonOrganizerTest]=] PROPERTIES COST 4)
set_tests_properties([=[GtkWindowSmoke.AGeometryReportedAgainLeavesTheMaximisedWindowMaximised]=]
    [=[InstalledStartSmoke.PelorinStartsFromThePrefixAsAUserStartsItAndLeavesTheInstallationAsItWas]=]
    [=[PelorinStatesSmoke.CtrlZUndoesAHighlight]=]
    [=[PelorinWindowSmoke.TheBodyTurnsZoomsAndShowsItsPlanesInTheMainWindow]=]
    [=[ProgramStartSmoke.PelorinShowsItsAgreementItsSplashAndThenItsMainWindow]=]
    [=[test_Core_Threads_threads.PartitionedRunnableTest]=]
    [=[test_Pelorin_Shell.DevelopmentTest]=]
    [=[test_Tools_DemoBody.DemoBodyReadBackTest]=]
    [=[test_Tools_DemoBody.DemoBodyStreamsTest]=]
    [=[test_XML_Crypto.Names/TrickySignatureTest]=] PROPERTIES COST 3)
set_tests_properties([=[LessonsOnScreen.AFavouriteAddedThroughTheMenuShowsInTheFavouritesMenu]=]
    [=[Tools.DemoBody.EveryXmlAndZipFileIsWellFormed]=]
    [=[test_Graphics_Textures_threads.GLTextureUploadThreadsTest]=]
    [=[test_IO_Zip.ZipTest]=]
    [=[test_Pelorin_Identification.StructureListTest]=]
    [=[test_Pelorin_Menus_threads.MenuThreadsTest]=]
    [=[test_Pelorin_Shell.AboutWindowTest]=]
    [=[test_Pelorin_Shell.HashedContentDialogTest]=]
    [=[test_Tools_DemoBody.DemoBodyOrientationTest]=]
    [=[test_Volume_threads.VolumeThreadsTest]=] PROPERTIES COST 2)

#pragma once
// Command, control, dialog and string ids of the program's resources.

// Frame and document resources.
constexpr int IDR_MAINFRAME = 128;          // frame menu, toolbar and accelerator table
constexpr int IDR_SKEDRATYPE = 138;         // timetable menu and document template
constexpr int IDD_PLEASE_WAIT = 137;        // start-up progress window
constexpr int IDC_PROGRESS_LABEL = 1045;
constexpr int IDB_BACKGROUND = 211;         // client-area and progress-window picture
constexpr int IDB_ROOM_ICON = 195;
constexpr int IDB_TUTOR_ICON = 194;
constexpr int IDB_CLASS_ICON = 193;
constexpr int IDC_TIMETABLE_LIST = 1234;    // the client area's timetable icon list
constexpr int IDW_TABS_BAR = 101;           // the tab bar of open timetables
constexpr int IDC_VIEW_TABS = 1005;
constexpr int IDW_ITEM_BAR = 123;           // the docked item bar
constexpr int IDD_ABOUTBOX = 100;           // About Skedra
constexpr int IDC_CREDITS = 1041;
constexpr int IDC_MAKER_SITE = 1042;
constexpr int IDC_PRODUCT_SITE = 1043;
constexpr int IDD_TIP = 216;                // Tip of the Day
constexpr int IDB_LIGHTBULB = 215;
constexpr int IDC_TIP_AREA = 1000;
constexpr int IDC_TIP_STARTUP = 1001;
constexpr int IDC_NEXT_TIP = 1002;
constexpr int IDC_TIP_STRING = 1004;
constexpr int IDS_TIP_DID_YOU_KNOW = 219;
constexpr int IDS_TIP_FILE_ABSENT = 220;
constexpr int IDS_TIP_FILE_TROUBLE = 221;

// Strings.
constexpr int IDS_SOCKETS_INIT_FAILED = 104;
constexpr int IDS_HELP_MENU = 133;
constexpr int IDS_TIP_OF_THE_DAY_MENU = 218;
constexpr int IDS_NO_AVAILABLE_PERIODS = 61546;   // the auto-fill subjects page's refusal

// Commands of the frame's own menus, toolbar and accelerators.
constexpr int ID_BACKUP_DATA = 32771;
constexpr int ID_DEFAULT_SETTINGS = 32774;
constexpr int ID_DELETE_OLD_DATA = 32791;
constexpr int ID_SETUP_WIZARD = 32792;
constexpr int ID_HELP_TOPICS = 32797;
constexpr int ID_RESTORE_DATA = 32798;
constexpr int ID_SAVE_AS_WEB_PAGE = 32801;
constexpr int ID_SAVE_AS_IMAGE = 32802;
constexpr int ID_SAVE_AS_CSV = 32803;
constexpr int ID_OPEN_TIMETABLE = 32804;
constexpr int ID_SELECT_ALL = 32806;
constexpr int ID_TIMETABLE_FORMAT = 32809;
constexpr int ID_SAME_SIZE_ROWS = 32810;
constexpr int ID_SAME_SIZE_COLUMNS = 32811;
constexpr int ID_LUNCH_COLUMN = 32812;
constexpr int ID_CAPACITY_REPORTS = 32813;
constexpr int ID_MANAGE_TUTORS = 32814;
constexpr int ID_MANAGE_SUBJECTS = 32815;
constexpr int ID_MANAGE_CLASS = 32816;
constexpr int ID_MANAGE_ROOMS = 32817;
constexpr int ID_AUTO_FILL = 32818;
constexpr int ID_PERIOD_CLEAR = 32819;
constexpr int ID_PERIOD_LUNCH = 32820;
constexpr int ID_PERIOD_BREAK = 32821;
constexpr int ID_PERIOD_UNAVAILABLE = 32822;
constexpr int ID_NEW_TIMETABLE = 32823;
constexpr int ID_TIMETABLE_CUT = 32824;
constexpr int ID_TIMETABLE_COPY = 32825;
constexpr int ID_TIMETABLE_PASTE = 32826;
constexpr int ID_DELETE_TIMETABLE = 32827;
constexpr int ID_CLEAR_SCREEN = 32828;
constexpr int ID_SHOW_CREATORS = 32847;
constexpr int ID_MENU_SHORTCUT_KEYS = 32848;
constexpr int ID_VIDEO_TUTORIALS = 32849;
constexpr int ID_DEPARTMENT_TIMETABLE = 32851;
constexpr int ID_TIP_OF_THE_DAY = 217;

// Framework command ids the program keeps.
constexpr int ID_FILE_CLOSE = 57602;
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_FILE_PRINT_SETUP = 57606;
constexpr int ID_FILE_PRINT = 57607;
constexpr int ID_FILE_PRINT_PREVIEW = 57609;
constexpr int ID_EDIT_CLEAR = 57632;
constexpr int ID_EDIT_COPY = 57634;
constexpr int ID_EDIT_CUT = 57635;
constexpr int ID_EDIT_FIND = 57636;
constexpr int ID_EDIT_PASTE = 57637;
constexpr int ID_EDIT_REPLACE = 57641;
constexpr int ID_EDIT_SELECT_ALL = 57642;
constexpr int ID_EDIT_UNDO = 57643;
constexpr int ID_WINDOW_ARRANGE = 57649;
constexpr int ID_WINDOW_CASCADE = 57650;
constexpr int ID_WINDOW_TILE_HORZ = 57651;
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_NEXT_PANE = 57680;
constexpr int ID_PREV_PANE = 57681;
constexpr int ID_VIEW_TOOLBAR = 59392;
constexpr int ID_VIEW_STATUS_BAR = 59393;

#pragma once
// Control identifiers of the form (dialog 101) and the command identifiers of the menu.
// The grid cell identifiers follow no arithmetic rule: the table below is their only source.
#include <array>

namespace ids {

// Grid cells, laid out as on the form: the first line is row 9 (top), the last row 1 (bottom);
// columns 0 to 20 from the left. Use GridCellId(row, column) rather than indexing by hand.
inline constexpr std::array<std::array<int, 21>, 9> kGridCellsTopDown = {{
    {1266, 1326, 1180, 1183, 1186, 1274, 1185, 1188, 1209, 1210, 1211, 1213, 1223, 1222, 1230, 1239, 1248, 1376, 1377, 1378, 1379},  // row 9
    {1268, 1328, 1179, 1182, 1184, 1276, 1294, 1187, 1204, 1205, 1207, 1208, 1206, 1221, 1229, 1238, 1247, 1256, 1271, 1287, 1303},  // row 8
    {1270, 1330, 1178, 1181, 1153, 1278, 1296, 1312, 1191, 1200, 1202, 1203, 1201, 1220, 1228, 1237, 1246, 1255, 1269, 1285, 1301},  // row 7
    {1272, 1344, 1348, 1137, 1155, 1280, 1298, 1314, 1332, 1192, 1198, 1199, 1197, 1219, 1227, 1236, 1245, 1254, 1267, 1283, 1299},  // row 6
    {1292, 1346, 1102, 1139, 1157, 1282, 1300, 1316, 1334, 1352, 1193, 1196, 1189, 1216, 1226, 1235, 1244, 1253, 1265, 1281, 1297},  // row 5
    {1308, 1086, 1104, 1141, 1163, 1284, 1302, 1318, 1336, 1354, 1372, 1194, 1190, 1217, 1231, 1240, 1249, 1258, 1273, 1289, 1305},  // row 4
    {1070, 1088, 1106, 1143, 1165, 1286, 1304, 1320, 1338, 1356, 1374, 1166, 1195, 1218, 1225, 1234, 1243, 1252, 1263, 1279, 1295},  // row 3
    {1072, 1090, 1108, 1145, 1170, 1288, 1122, 1322, 1340, 1358, 1158, 1167, 1176, 1212, 1214, 1233, 1242, 1251, 1261, 1277, 1293},  // row 2
    {1034, 1092, 1110, 1147, 1172, 1290, 1306, 1324, 1342, 1360, 1159, 1168, 1177, 1215, 1224, 1232, 1241, 1250, 1259, 1275, 1291},  // row 1
}};

// The identifier of the grid cell of row 1..9 (from the bottom) and column 0..20.
constexpr int GridCellId(int row, int column) { return kGridCellsTopDown[9 - row][column]; }

// The reverse of GridCellId: the row (1..9) and column (0..20) of a grid cell identifier; false
// for any other control.
constexpr bool FindGridCell(int id, int& row, int& column)
{
    for (row = 1; row <= 9; ++row)
        for (column = 0; column < 21; ++column)
            if (GridCellId(row, column) == id)
                return true;
    return false;
}

// Beam data
inline constexpr int kBeamTypeName = 1028;
inline constexpr int kBeamLength = 1013;
inline constexpr int kBearingDistance = 1026;
inline constexpr int kBeamHeight = 1064;
inline constexpr int kLblBeamLength = 1262;
inline constexpr int kLblBearingDistance = 1264;
inline constexpr int kLblBeamHeight = 1149;

// Custom grid size
inline constexpr int kCustomGroup = 1364;
inline constexpr int kRows = 1030;
inline constexpr int kColumns = 1032;
inline constexpr int kLblRows = 1310;
inline constexpr int kLblColumns = 1350;
inline constexpr int kCustomNote = 1362;

// Draped strand data
inline constexpr int kDrapedGroup = 1076;
inline constexpr int kDrapeEndDepth = 1009;
inline constexpr int kDrapeEndSpacing = 1011;
inline constexpr int kHoldDownDistance = 1007;
inline constexpr int kLblDrapeEndDepth = 1066;
inline constexpr int kLblDrapeEndSpacing = 1068;
inline constexpr int kLblHoldDown = 1074;

// Midspan strand data
inline constexpr int kBottomCover = 1062;
inline constexpr int kSideCover = 1056;
inline constexpr int kVertSpacing = 1060;
inline constexpr int kHorzSpacing = 1370;
inline constexpr int kStrandCount = 1058;
inline constexpr int kLblBottomCover = 1151;
inline constexpr int kLblSideCover = 1174;
inline constexpr int kLblVertSpacing = 1257;
inline constexpr int kLblHorzSpacing = 1368;

// Debonded strand data: the length box and the label of group 0 to 9.
inline constexpr int kDebondGroup = 1116;
inline constexpr int kLblDebondLength = 1260;
inline constexpr std::array<int, 10> kDebondLengthBoxes = {1039, 1044, 1046, 1048, 1050, 1052, 1054, 1035, 1036, 1037};
inline constexpr std::array<int, 10> kDebondLabels = {1078, 1080, 1082, 1084, 1094, 1096, 1098, 1100, 1112, 1114};

// Controls that are never shown
inline constexpr int kBeamTypeCombo = 1002;
inline constexpr std::array<int, 8> kStrandTypeRadios = {1118, 1120, 1123, 1125, 1127, 1129, 1131, 1133};
inline constexpr int kUBeamNote = 1160;

// Buttons
inline constexpr int kEnableAllStrands = 1366;
inline constexpr int kContinue = 1135;

// Commands (menu 128, accelerators 128)
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kFileMru1 = 57616;  // to 57631
inline constexpr int kEditClear = 57632;
inline constexpr int kEditCopy = 57634;
inline constexpr int kEditCut = 57635;
inline constexpr int kEditPaste = 57637;
inline constexpr int kEditSelectAll = 57642;
inline constexpr int kEditUndo = 57643;
inline constexpr int kEditRedo = 57644;
inline constexpr int kAppAbout = 57664;
inline constexpr int kAppExit = 57665;
inline constexpr int kNextPane = 57680;
inline constexpr int kPrevPane = 57681;
// The window's own commands beside the picture.
inline constexpr int kFileExportPicture = 32771;
inline constexpr int kViewSectionPicture = 32772;
inline constexpr int kViewCheckSettings = 32773;
inline constexpr int kViewLargerPicture = 32774;

// The main window's status line (the framework's identifier of a frame's status bar).
inline constexpr int kStatusBar = 0xE801;

// About box (dialog 100)
inline constexpr int kOk = 1;

// String table
inline constexpr int kTemplateString = 128;   // the document template string (window title)
inline constexpr int kAppTitleString = 57344;
inline constexpr int kIdleString = 57345;

// Resources
inline constexpr int kAboutDialog = 100;
inline constexpr int kFormDialog = 101;
inline constexpr int kMainResource = 128;  // menu, accelerators, icon, template string

} // namespace ids

; Texts of the setup in the default edition's language.
LangString ClientRunningInstall ${LANG_SIMPCHINESE} "VantorClient 正在运行，无法安装。$\r$\n请先退出 VantorClient，然后重试。"
LangString ClientRunningUninstall ${LANG_SIMPCHINESE} "VantorClient 正在运行，无法卸载。$\r$\n请先退出 VantorClient，然后重试。"

; Texts of the setup in the regional edition's language.
LangString ClientRunningInstall ${LANG_VIETNAMESE} "VantorClient đang chạy, nên chưa thể cài đặt.$\r$\nHãy thoát VantorClient rồi thử lại."
LangString ClientRunningUninstall ${LANG_VIETNAMESE} "VantorClient đang chạy, nên chưa thể gỡ bỏ.$\r$\nHãy thoát VantorClient rồi thử lại."

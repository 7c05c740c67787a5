#include "UI/mesa/ChatMesa.h"

ChatMesa::ChatMesa(platform::View* parent) : platform::View(QStringLiteral("chatMesa"), parent) {}

void ChatMesa::clear() {}

void ChatMesa::setIncognito(bool) {}

void ChatMesa::addToMainChat(const QString&) {}

void ChatMesa::addGameActionToChat(const QString&) {}

void ChatMesa::ocultarMostrar() {}

void ChatMesa::etiquetar() {}

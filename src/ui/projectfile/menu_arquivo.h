#pragma once
// The "Arquivo" menu: Novo, Abrir…, Arquivos recentes, Salvar, Salvar como…, Sair, and the
// unsaved-changes question they share with closing the window.
#include <QMenu>
#include <QString>
#include <QStringList>

namespace vantora::ui {

void construirMenuArquivo(QMenu* menu);

void MMI_NovoClick();
void MMI_SalvarComoClick();
void MMI_SairClick();

// "Salvar alterações em <nome>?" when the project is modified: Salvar saves (as Salvar does),
// Descartar goes on, Cancelar stops. True when the caller may go on.
bool podeDescartarAlteracoes();
// Saves to the current file (in headless mode to --set SaveFileName when given), or asks a
// name the first time; true when saved.
bool salvarDocumento();
// Asks a name and saves there; true when saved.
bool salvarDocumentoComo();
// Opens as the menu does after its question: the file becomes the current one and the most
// recent; false when it was refused (nothing changed).
bool abrirDocumento(const QString& caminho);
// The name a file dialog returns (headless: SaveFileName / OpenFileName); "" when cancelled.
QString escolherArquivo(bool salvar);
// A name without an extension gets ".vnt".
QString comExtensaoProjeto(const QString& caminho);

// Recent files, newest first, at most eight, kept in the settings.
constexpr int kMaxRecentes = 8;
QStringList arquivosRecentes();
void lembrarRecente(const QString& caminho);
// Opens the i-th recent file (from 0); a file that no longer exists is dropped with a message.
void abrirRecente(int indice);

}  // namespace vantora::ui

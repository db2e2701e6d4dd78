#pragma once
// Controls looked up by objectName. A dialog's control is qualified with the dialog's name
// ("FRM_EdDados.EDB_Wk"); an unqualified name belongs to the main window.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <stdexcept>
#include <string>

#include "modelo/campos.h"
#include "numbers.h"

namespace vantora::ui {

class StringGrid;

QWidget* janela(const QString& nome);  // "FRM_PTracao", "FRM_EdDados", ...
// Builds the main window's pages not built yet when the name is not found among the others;
// throws std::logic_error when absent.
QObject* objeto(const QString& nomeQualificado);
// The control if it exists now, without building a page for it; nullptr otherwise.
QObject* objetoFeito(const QString& nomeQualificado);
// Adds the named objects under `raiz` (a page just built in the main window) to the lookup.
void indexarControles(QWidget* raiz);
void esquecerControles();  // drop the lookup cache
// Fills the lookup cache with every named object of the windows, in one walk each: a lookup
// by name costs a walk of the window otherwise, and opening a project looks up hundreds.
void indexarControles();

template <class T>
T* controle(const QString& nome) {
    T* c = qobject_cast<T*>(objeto(nome));
    if (!c) throw std::logic_error("controle de outro tipo: " + nome.toStdString());
    return c;
}

inline QWidget* widget(const QString& n) {
    return controle<QWidget>(n);
}
inline QLineEdit* edit(const QString& n) {
    return controle<QLineEdit>(n);
}
inline QComboBox* combo(const QString& n) {
    return controle<QComboBox>(n);
}
inline QCheckBox* check(const QString& n) {
    return controle<QCheckBox>(n);
}
inline QRadioButton* radio(const QString& n) {
    return controle<QRadioButton>(n);
}
inline QAbstractButton* button(const QString& n) {
    return controle<QAbstractButton>(n);
}
inline QLabel* label(const QString& n) {
    return controle<QLabel>(n);
}
inline QPlainTextEdit* memo(const QString& n) {
    return controle<QPlainTextEdit>(n);
}
inline QListWidget* lista(const QString& n) {
    return controle<QListWidget>(n);
}
inline QAction* acao(const QString& n) {
    return controle<QAction>(n);
}
StringGrid* grid(const QString& n);

// A dialog field's control name within its dialog ("EDB_Wk" of FRM_EdDados.EDB_Wk).
inline QString nomeNaJanela(Campo campo) {
    const std::string_view nome = NomeNaJanela(campo);
    return QString::fromLatin1(nome.data(), static_cast<qsizetype>(nome.size()));
}

// Reading rule applied to an edit's text ("" and "," read 0).
Real lerNum(const QString& nomeEdit);
int32_t lerInt(const QString& nomeEdit);
inline QString qs(const std::string& s) {
    return QString::fromStdString(s);
}
inline std::string ss(const QString& s) {
    return s.toStdString();
}
void escrever(const QString& nomeEdit, const std::string& texto);

}  // namespace vantora::ui

// User notes (`cnotas`) and their sharing rows (`ncomp`, one per user who sees the note, with
// that user's read flag), and the dialogs "Notas" and "Compartir Nota".
#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class Conexion;

struct NotaAgenda {
    QString texto;
    QString autor;
};
std::optional<NotaAgenda> leer_nota(Conexion& c, int id);
// A new note (id 0): drawn as the highest id plus one, inserted with the author's sharing row
// in one transaction (a key taken meanwhile by another station draws again). An existing note
// changes its text only. Returns the note's id.
int guardar_nota(Conexion& c, int id, const QString& texto, const QString& autor);
// Deletes the note and every sharing row, in one transaction.
void eliminar_nota(Conexion& c, int id);
bool nota_compartida_con_usuario(Conexion& c, int id, const QString& login);
// "Leído": read flag 0; unread: flag 1 (the row is created when missing).
void marcar_nota_leida(Conexion& c, int id, const QString& login, bool leida);
void compartir_nota(Conexion& c, int id, const QString& login, bool compartir);
// Users (name, login) other than `actual` (case ignored).
QList<std::pair<QString, QString>> usuarios_para_compartir(Conexion& c, const QString& actual);
// The login of the current user: the one saved at the last successful login.
QString usuario_notas();

class FrmNotas : public QDialog {
    Q_OBJECT
public:
    explicit FrmNotas(QWidget* padre = nullptr);
    QPlainTextEdit* txtNota;
    QPushButton* cmdAdd;
    QPushButton* cmdEliminar;
    QPushButton* cmdSalir;
    QLabel* cmdCompartir;
    QCheckBox* ChkDejar;
    void cargar_nota();
    bool guardar();
    void eliminar();
    void compartir();
    void marcar_leido(bool leido);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

class FrmCompartir : public QDialog {
    Q_OBJECT
public:
    explicit FrmCompartir(QWidget* padre = nullptr);
    QTreeWidget* Lista;
    void cargar_usuarios_compartir();
    void marcar(QTreeWidgetItem* item);

private:
    bool cargando_ = false;
};

}  // namespace morvel

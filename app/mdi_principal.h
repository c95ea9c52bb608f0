#pragma once
// The main window "Menú Principal": menus built from the menu table, the toolbar that acts
// on the program and on the active child window, the refresh after each login and the
// closing of the program.

#include <QHash>
#include <QMainWindow>
#include <QPoint>

class QAction;
class QMdiArea;
class QMenu;
class QToolBar;

namespace morvel {

struct EntradaMenu;

class MdiPrincipal : public QMainWindow {
    Q_OBJECT
public:
    // The one main window of the run (nullptr before the first login).
    static MdiPrincipal* instancia();

    explicit MdiPrincipal(QWidget* parent = nullptr);
    ~MdiPrincipal() override;

    // After each login: caption, agenda pass, audit row, home page, closing date and
    // (the first time) the dynamic report entries.
    void refrescar();
    // Switches the rights-controlled menus off, then on for the user's granted codes.
    void habilitar_menus_por_permiso();
    // Prints the active child: its report grid "fpReporte" through the preview, else the
    // child's own imprimir().
    Q_INVOKABLE void imprimir();

    QMdiArea* area() const { return area_; }
    QToolBar* barra() const { return barra_; }
    // The menu action of a menu object (a sub-menu's own action for sub-menus).
    QAction* accion(const QString& objeto) const { return acciones_.value(objeto); }
    QMenu* menu(const QString& objeto) const { return menus_.value(objeto); }
    // The hidden top menu "Menu", which the bank-movement window pops up.
    QMenu* menu_contextual() const { return menus_.value(QStringLiteral("mn_menu")); }
    // A toolbar button by its key ("Usuario", "Ver", ..., "Salir").
    QAction* boton(const QString& clave) const { return botones_.value(clave); }
    void pulsar_boton(const QString& clave);

    // Runs the program's closing procedure; false when it was cancelled.
    bool cerrar_programa();
    // What the window does each time it becomes active: reloads the date of the first stock
    // movement and hides the clinic and policy entries the company does not use.
    void al_activar();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void construir_menus();
    void construir_barra();
    void agregar_entradas_dinamicas();
    void accion_boton(const QString& clave);

    QMdiArea* area_ = nullptr;
    QToolBar* barra_ = nullptr;
    QHash<QString, QAction*> acciones_;
    QHash<QString, QMenu*> menus_;
    QHash<QString, QAction*> botones_;
    QPoint puntero_barra_;
    bool entradas_dinamicas_ = false;
    bool cerrando_ = false;
};

}  // namespace morvel

#pragma once
// The home page: the company's identity, facts about the installation, six module
// pictures and one list with the shortcuts of the module picked or the notes shared with
// the user. It stays open from the first login to the end; closing it ends the program.

#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QToolButton;

namespace morvel {

// The maker's web address (a setting: Corvina/Sistema/Web).
QString direccion_web_fabricante();

class FrmPrincipal : public QWidget {
    Q_OBJECT
public:
    static FrmPrincipal* instancia();
    // Shows the home page as a child window of the main window (created on first use) and
    // brings it to the front.
    static FrmPrincipal* abrir();

    explicit FrmPrincipal(QWidget* parent = nullptr);
    ~FrmPrincipal() override;

    Q_INVOKABLE void actualizar_lista();
    Q_INVOKABLE void cargar_lista();
    void elegir_modo(int modo);
    int modo() const { return modo_; }
    // Runs the shortcut or note of a list entry (the list's double-click).
    void abrir_entrada(QListWidgetItem* item);
    // True when the user holds, through the modules of the user's key (tipo, codigo), the
    // module described `descripcion`; a failure shows the warning box and gives false.
    bool validar_acceso_usuario(const QString& descripcion);
    // "Tienes acceso a los siguientes Módulos :" and one line per module of the user.
    Q_INVOKABLE void modulo_usuario();
    QString modulos() const { return modulos_; }
    // What the page does each time it becomes the active child.
    void al_activar();
    // Greys the module pictures whose top menu is hidden or switched off (never the reverse):
    // on each activation, and when the login has just applied the user's rights.
    void atenuar_modulos();
    // The information label's five lines.
    QString informacion_sistema() const;

    QListWidget* ListaMenu;
    QToolButton* ImgMaster;
    QToolButton* ImgCont;
    QToolButton* Imgvta;
    QToolButton* ImgCpra;
    QToolButton* ImgRte;
    QToolButton* ImgNota;
    QLabel* lblEmpresa;
    QLabel* lblDireccion;
    QLabel* lblInfo;
    QLabel* lblInfor;
    QLabel* lblWeb;
    QLabel* ImageLogo;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void cargar_notas_compartidas();
    // lblEmpresa and lblDireccion, each sized to its text.
    void escribir_empresa();
    void al_cargar();
    int modo_ = 0;
    QString modulos_;
};

}  // namespace morvel

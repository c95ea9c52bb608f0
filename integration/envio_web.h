// Posting a saved sales document to the document-processing web service, which sends it to the
// client: the post (normal or dollar page), the result page opened after a good reply, and the
// choice of showing the company's data and logo ("Configurar Envío").
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QString>

#include <nlohmann/json_fwd.hpp>
#include <optional>

class QPushButton;

namespace morvel {

// The processing folder of the service: its scheme and host (setting Corvina / ServicioWeb /
// Procesos) followed by "/administrativo/acciones/".
QString carpeta_procesos_web();

// Posts `documento` to the folder's "procesos.php" (or "procesos_dolar.php" in dollar mode) and,
// after a 2xx reply that is a JSON object, opens the result page "procesos.php" with the
// sender, recipient, type, document and company of the document as query values. A failure
// shows the warning box, opens nothing and gives no result.
std::optional<nlohmann::ordered_json> publicar_documento_web(const QString& carpeta, const nlohmann::ordered_json& documento, bool dolar);

// The sales document of that type and number rebuilt and posted in normal mode: with the
// company setting "venvio" the user chooses whether its data and logo are shown; else both are.
void enviar_documento_venta_web(const QString& tipo_doc, const QString& numero);
// The same document posted in dollar mode, without the data and logo choice.
void enviar_presupuesto_dolar_web(const QString& tipo_doc, const QString& numero);

// "Configurar Envío": show the company's logo and data (both ticked when it opens).
class FrmCEnvio : public QDialog {
    Q_OBJECT
public:
    explicit FrmCEnvio(QWidget* padre = nullptr);
    QCheckBox* chkLogo;
    QCheckBox* chkDEmpresa;
    QPushButton* cmdAceptar;
};

}  // namespace morvel

#include "fiscal/puerto_fiscal.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "fiscal/impresora_virtual.h"

#include <QCoreApplication>

namespace morvel {

PuertoFiscal::~PuertoFiscal() = default;
ControlFiscal::~ControlFiscal() = default;

namespace {
PuertoFiscal* puerto_instalado = nullptr;
ControlFiscal* control_instalado = nullptr;
}  // namespace

PuertoFiscal& puerto_fiscal() { return puerto_instalado ? *puerto_instalado : impresora_virtual(); }
ControlFiscal& control_fiscal() { return control_instalado ? *control_instalado : impresora_virtual(); }
void instalar_puerto_fiscal(PuertoFiscal* p) { puerto_instalado = p; }
void instalar_control_fiscal(ControlFiscal* c) { control_instalado = c; }

bool tipo_doc_usa_puerto_fiscal(const QString& tipo) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT td_com FROM tipo_doc WHERE td_tipo = ?"), {tipo});
        if (rs.eof()) return true;
        return rs.entero(QStringLiteral("td_com")) != 0;
    } catch (const ErrorBD&) {
        return true;
    }
}

bool abrir_puerto_fiscal() {
    QCoreApplication::processEvents();
    PuertoFiscal& p = puerto_fiscal();
    QString puerto = empresa().empresa_port_com;
    const int r = p.OpenFpctrl(puerto);
    empresa().empresa_port_com = puerto;
    if (r == 1) return true;
    p.CloseFpctrl();
    return p.CheckFprinter() == 1;
}

bool cerrar_puerto_fiscal() {
    QCoreApplication::processEvents();
    puerto_fiscal().CloseFpctrl();
    return true;
}

}  // namespace morvel

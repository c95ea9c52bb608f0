// The sales document that a sales form shows, as the document actions read it, and what the
// form does once an action is over. The actions are plain functions: the form hands them the
// values of its controls and applies the outcome (reload, idle state, cleared form).
#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace morvel {

struct DocumentoMostrado {
    QString tipo;             // cmbtipodoc
    QString numero;           // txtNrofact: a number once saved, "(Nuevo)" while new
    QString tipo_doca;        // cmbtipodoca: the document this one applies to
    QString numeroa;          // txtNroFactA
    QString cliente_tipo;     // txtTipo
    QString cliente_codigo;   // txtcodcli
    QString cliente_nombre;   // txtNomcli
    QString direccion;        // txtDir
    QString status;           // lblStatus
    QDate fecha;              // DTPFecha
    QDate vence;              // DTPVence
    QString nro_control;      // txtnrocontrol
    QString orden_compra;     // txtOC
    double subtotal_lineas = 0;  // txtSubtotalI
    double total = 0;            // txtTotal
    QString caption;             // the form's caption (audit texts)
    // The stock registration's driver step: the installer/driver chosen (cmbInstalador, -1 none),
    // the driver item's visible text (cmbChofer, empty for "(Seleccione)") and "Dirigido a:".
    int instalador = -1;
    QString chofer;
    QString dirigido;

    // A saved document: its number is a whole number.
    bool guardado() const;
    int numero_entero() const;
    // Applies to no other document: its applied type is its own type.
    bool independiente() const { return tipo_doca == tipo; }
    // The client key: type letter, one blank, code.
    QString clave_cliente() const { return cliente_tipo + QLatin1Char(' ') + cliente_codigo; }
};

// One row of the form's lines grid, as the actions read it.
struct RenglonMostrado {
    QString articulo;      // column 1
    QString almacen;       // column 3: warehouse description
    double cantidad = 0;   // column 5
    double precio = 0;     // column 6
    double descuento = 0;  // column 8: line discount percentage
    double precio_dolar = 0;  // column 28
};

// What the form does after an action.
struct ResultadoAccion {
    enum class Despues {
        Nada,         // the form keeps what it shows
        Recargar,     // load tipo / numero (cargar_documento_venta, then recalcular_totales_venta)
        Restablecer,  // idle state (restablecer_formulario_ventas)
        Limpiar,      // locked, cleared and in its browse state (after an annulment)
        CerrarFiscal  // close in favour of the fiscal-printer sales form on tipo / numero
    };
    Despues despues = Despues::Nada;
    QString tipo;
    QString numero;
    // Document family whose types the form lists again before reloading ("NE", "FI"; "*"
    // for every sales type); empty when the list stays.
    QString familia_tipos;
    // The dollar-price update: the new price of every grid row (column 6) and txtDolar.
    bool actualizar_precios = false;
    std::vector<double> precios;
    QString dolar;
    // The toolbar is put in its browse state ("Incluir" on, "Guardar" off) before anything else.
    bool barra_consulta = false;
    // An information box (title titulo_informacion) shown once the form has done what `despues`
    // says; empty for none.
    QString informacion;

    static ResultadoAccion nada() { return {}; }
    static ResultadoAccion recargar(const QString& t, const QString& n, const QString& familia = {})
    {
        ResultadoAccion r;
        r.despues = Despues::Recargar;
        r.tipo = t;
        r.numero = n;
        r.familia_tipos = familia;
        return r;
    }
    static ResultadoAccion restablecer() { return de(Despues::Restablecer); }
    static ResultadoAccion limpiar() { return de(Despues::Limpiar); }
    static ResultadoAccion de(Despues d)
    {
        ResultadoAccion r;
        r.despues = d;
        return r;
    }
};

}  // namespace morvel
